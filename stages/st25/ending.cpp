// The ending trigger `st25endmc`: stage 25's host holds it as its `sc`, where the other
// stages hold their clear panel, and the clear cue of dBox opens it the same way. It
// stops the music, records that the game was finished and the ending seen (two keys, one
// flush), and 60 frames later shows the root's "end". It counts no stage result.

#include "framework/art.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/save_keys.h"
#include "stages/common/kinds.h"
#include "stages/st25/scene.h"

namespace stages::st25 {
namespace {

// The trigger: resting hidden through play, then the ending open.
namespace ending {
enum Frame : int { kHidden = 1, kOpen = 2 };
}
// The root's music clip: its second frame stops the music.
namespace music {
enum Frame : int { kOff = 2 };
}

class EndTrigger : public rt::Clip {
public:
    std::string appid;
    rt::Store* so{nullptr};

protected:
    void onFrame(int frame) override {
        stop();
        if (frame != ending::kOpen) return;
        rt::Clip* root = stage().root();
        if (rt::Clip* bgm = root ? root->child("bgmc") : nullptr) bgm->gotoAndStop(music::kOff);
        appid = stage().services().system->appId();
        so = &shell::openSave(stage());
        so->setBool(shell::keys::stageCleared(shell::shape::kEndingStage + 1), true);
        so->setBool(shell::keys::kEndingSeen, true);
        // One flush for both keys; its result changes nothing: the ending comes anyway.
        so->flush();
    }
};

const stages::common::StepClipParams kEndStep2{.last = 60, .end = [](stages::common::Kind& k) {
                                                 if (rt::Clip* root = k.stage().root()) root->gotoAndStop("end");
                                             }};

// The last box opens, and what it held lights up the screen; the words stand under the
// box, clear of the corner mark at the screen's foot.
rt::Look opened() {
    rt::Look l = framework::art::fullScreen("", 0x101018e0);
    l.picture = {{.emoji = "🎁", .cx = 0.5f, .cy = 0.45f, .size = 0.5f},
                 {.emoji = "✨", .cx = 0.25f, .cy = 0.22f, .size = 0.2f},
                 {.emoji = "✨", .cx = 0.78f, .cy = 0.3f, .size = 0.16f},
                 {.emoji = "🌟", .cx = 0.5f, .cy = 0.12f, .size = 0.22f}};
    return l;
}

}  // namespace

void registerEnding(rt::Registry& registry) {
    namespace art = framework::art;
    // While it is open nothing of the stage beneath takes a touch any more.
    registry.add<EndTrigger>({.name = "st25endmc",
                              .frames = ending::kOpen,
                              .placements = {{"", "st25endstep2mc", ending::kOpen, ending::kOpen, 0, 0}},
                              .looks = {{ending::kHidden, art::nothing()}, {ending::kOpen, opened()}}});
    stages::common::add<kEndStep2>(
        registry, {.name = "st25endstep2mc",
                   .looks = {{1, art::card({60, 760, rt::kScreenWidth - 120, 80}, 0x101018ff, "The last box is open...",
                                           false, 36, 0xffffffff)}}});
}

}  // namespace stages::st25
