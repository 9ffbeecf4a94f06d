/*
 * Runs the game-over panel from its opening to the player's choice, and records which failure
 * pictures have been shown. The panel plays 60 frames: frame 1 pauses the music and starts the
 * network probe, frame 10 plays the effect, and frame 60 counts the result and brings the buttons
 * to life. From then on a per-frame callback keeps the hint button in line with jflag, which the
 * probe's status sets. Back and Retry both go through reSet, which undoes the pause, the backdrop,
 * the listeners and the callback, before they move the root or the host.
 */
#include "framework/game_over.h"

#include "shell/shape.h"
#include "framework/art.h"
#include "framework/content.h"
#include "framework/host.h"
#include "framework/links.h"
#include "framework/panels.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/save_keys.h"

namespace framework {

namespace {

class FailurePicture : public rt::Clip {
public:
    /// The stored state of the picture shown.
    std::int64_t fcat{0};

    // Shows picture n and marks it as seen in the save.
    void select(int n) {
        if (n < 1 || n > totalFrames()) return;  // not a picture: nothing shown, nothing recorded
        gotoAndStop(n);
        rt::Store& so = shell::openSave(stage());
        const std::string key = shell::keys::failurePicture(n);
        fcat = so.intOr(key);
        // A stored 0 or 1 is written as 1, while a higher state is kept. fcat holds what was read
        // before the write, so on a first showing it is 0 although the save now says 1.
        if (fcat <= 1) {
            so.setInt(key, 1);
            so.flush();
        }
    }

    [[nodiscard]] std::optional<std::string> inspect(std::string_view field) const override {
        if (field == "fcat") return std::to_string(fcat);
        return std::nullopt;
    }

protected:
    // Stops on whichever frame it lands on, so the chosen picture stays and the clip does not run
    // on to the next.
    void onFrame(int) override { stop(); }
};

}  // namespace

// A clip of another class is left as it is.
void selectFailurePicture(rt::Clip& gimg, int picture) {
    if (auto* p = dynamic_cast<FailurePicture*>(&gimg)) p->select(picture);
}

// =================================================================================
// The panel
// =================================================================================

void GameOverPanel::onFrame(int frame) {
    rt::Stage& st = stage();
    if (frame == 1) {
        pauseMusic(*this);
        showAdBackdrop(*this, true);
        jflag = false;
        monitor = startProbe(st);
        if (monitor) {
            // The callback holds only a weak pointer, so it does not keep the panel alive, and a
            // status that arrives after the panel is gone does nothing.
            std::weak_ptr<rt::Clip> weak = weak_from_this();
            monitor->onStatus([weak] {
                if (auto self = std::dynamic_pointer_cast<GameOverPanel>(weak.lock())) self->checkHTTP();
            });
        }
        if (Clip* hint = child("hintBtn")) hint->alpha = 0.3f;
        // Retry and Back answer only from frame 60: until then they look it.
        for (const char* name : {"reBtn", "beBtn"})
            if (Clip* b = child(name)) b->alpha = 0.35f;
    }
    if (frame == 10) sePlay();
    // Wiring waits for this frame, so earlier touches on Retry or Back reach no handler of the
    // panel.
    if (frame == 60) {
        stop();
        shell::countResult(shell::openSave(st));
        parentObject = ancestor<Host>();
        // Run again on each displayed frame, so a probe status that changes after frame 60 still
        // reaches the hint button. reSet removes it by the same key.
        st.onEnterFrame(*this, "moveStage", [this] { moveStage(); });
        loadRewardedVideo(st);
        for (const char* name : {"reBtn", "beBtn"})
            if (Clip* b = child(name)) b->alpha = 1;
        if (Clip* be = child("beBtn")) be->listen(rt::EventType::TouchEnd, "beBtnClick", [this](const rt::InputEvent&) { beBtnClick(); });
        if (Clip* re = child("reBtn")) re->listen(rt::EventType::TouchEnd, "reBtnClick", [this](const rt::InputEvent&) { reBtnClick(); });
    }
}

// False as well when startProbe gave no monitor.
void GameOverPanel::checkHTTP() { jflag = monitor && monitor->available(); }

void GameOverPanel::sePlay() { playEffect(stage(), "sippaiSE"); }

void GameOverPanel::moveStage() {
    // The note sits above the panel's buttons, under the picture: it covers neither.
    showHintButton(*this, rt::EventType::TouchEnd, jflag, [this] { hintBtnClick(); }, {40, 610});
}

void GameOverPanel::hintBtnClick() {
    // Unlike Back and Retry this does not call reSet: the panel keeps its listeners and the music
    // stays paused while the root's hint clip goes to frame 2.
    showRewardedVideo(stage());
    if (Clip* root = stage().root())
        if (Clip* hint = root->child("hint")) hint->gotoAndStop(2);
}

void GameOverPanel::beBtnClick() {
    // Comes first because it works on the panel's own children and stage, and moving the root may
    // take the panel out of the tree.
    reSet();
    if (Clip* root = stage().root()) root->gotoAndStop("select");
}

void GameOverPanel::reBtnClick() {
    reSet();
    if (Clip* host = parentObject) host->gotoAndStop(1);
}

void GameOverPanel::reSet() {
    unpauseMusic(*this);
    showAdBackdrop(*this, false);
    // Each pair is a button and the key its listener was added with on frame 60; a key changed in
    // one place must be changed in the other.
    for (auto [name, key] : {std::pair{"beBtn", "beBtnClick"}, {"reBtn", "reBtnClick"}})
        if (Clip* c = child(name)) c->unlisten(rt::EventType::TouchEnd, key);
    disarmHintButton(*this, rt::EventType::TouchEnd);
    stage().offEnterFrame(*this, "moveStage");
}

std::optional<std::string> GameOverPanel::inspect(std::string_view field) const {
    if (field == "jflag") return jflag ? "true" : "false";
    return std::nullopt;
}

void registerGameOver(rt::Registry& registry, const StageBook& book) {
    // Frame 1 shows nothing, and the panel is there from frame 2 to 22. Frame 22 adds the "no
    // picture" card at 170, 260, the same spot where the panel places its picture.
    registry.add({.name = "goverholdermc",
                  .frames = 22,
                  .placements = {{"gmc", "govermc", 2, 22, 0, 0}, {"nopic", "gonopicmc", 22, 22, 170, 260}},
                  .looks = {{1, art::nothing()}}});
    // The three buttons are 160 wide at x 40, 240 and 440, which leaves 40 between them.
    registry.add<GameOverPanel>(
        {.name = "govermc",
         .frames = 60,
         .plays = true,
         .placements = {{"title", "gotitlemc", 1, 60, 0, 0},
                        {"gimg", "gimgmc", 1, 60, 170, 260},
                        {"hintBtn", "gohintbtnmc", 1, 60, 40, 720},
                        {"reBtn", "goretrybtnmc", 1, 60, 240, 720},
                        {"beBtn", "gobackbtnmc", 1, 60, 440, 720}},
         // Opaque: nothing of the stage is to be read through it, and a plain fill is cheap.
         .looks = {{1, art::fullScreen("", 0x1d2433ff)}},
         .loops = false});
    registry.add({.name = "gotitlemc",
                  .frames = 1,
                  .looks = {{1, art::card({120, 100, 400, 100}, 0xb3261eff, "GAME OVER", false, 48, 0xffffffff)}}});
    rt::ClipDef pics{.name = "gimgmc", .frames = shell::shape::kFailurePictures};
    // Each picture says what went wrong, in the words of the stage that shows it; the
    // album shows the same caption.
    for (int n = 1; n <= shell::shape::kFailurePictures; ++n) {
        // Null when no stage has filled in this number; number 12 would then read "Failure 12"
        // with no glyphs. The frame number is the picture number, which select relies on.
        const rt::Captioned* p = book.failurePicture(n);
        pics.looks[n] = rt::look({.rect = {0, 0, 300, 300},
                                  .fill = art::kPaper,
                                  .caption = p ? p->caption : "Failure " + std::to_string(n),
                                  .picture = p ? p->glyphs : rt::Glyphs{},
                                  .fontSize = 22});
    }
    registry.add<FailurePicture>(std::move(pics));
    registry.add({.name = "gonopicmc",
                  .frames = 1,
                  .looks = {{1, art::card({0, 0, 300, 300}, art::kPaper, "A dead end\n(no picture)", false, 30)}}});
    registry.add({.name = "gohintbtnmc", .frames = 1, .looks = {{1, art::card({0, 0, 160, 90}, art::kButton, "Hint", true)}}});
    registry.add({.name = "goretrybtnmc", .frames = 1, .looks = {{1, art::card({0, 0, 160, 90}, art::kButton, "Retry", true)}}});
    registry.add({.name = "gobackbtnmc", .frames = 1, .looks = {{1, art::card({0, 0, 160, 90}, art::kButton, "Back", true)}}});
}

}  // namespace framework
