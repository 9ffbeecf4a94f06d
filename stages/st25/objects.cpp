// Stage 25's objects, by kind with their parameters, and the three that the stage tells
// in full: the head slots, figure 1 and the decisive box dBox.

#include <algorithm>
#include <array>
#include <string>

#include "framework/art.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"
#include "stages/st25/scene.h"

namespace stages::st25 {
namespace {

using namespace stages::common;
using framework::art::card;
using framework::art::hitArea;
using rt::EventType;

Scene* stageScene(const rt::Clip& c) { return c.ancestor<Scene>(); }

// =================================================================================
// Head slots: the `hMc` of each figure. Every frame stops and writes the slot's head
// flag: frame 1 (no head) false, frames 2 to 4 (head 1, 2, 5) true. Stage 21 places two
// of them too, where they rest at frame 1 and write nothing, its scene having no heads.
// =================================================================================

template <int K>
class Slot : public rt::Clip {
protected:
    void onFrame(int frame) override {
        stop();
        if (Scene* s = stageScene(*this)) s->honFlag(K) = frame != 1;
    }
};

// Touching a head gives it as an item and empties its slot.
const TouchGiverParams kHed1Get{.item = "hed1mc", .picture = 37,
                              .actions = {{2, parentTo(1)}}};
const TouchGiverParams kHed2Get{.item = "hed2mc", .picture = 120,
                              .actions = {{2, parentTo(1)}}};
const TouchGiverParams kHed5Get{.item = "hed5mc", .picture = 36,
                              .actions = {{2, parentTo(1)}}};

// Head 2 on figure 2: figure 2 hands over the aohuu item.
const FrameGiverParams kAohuuGet1{.giveFrame = 30, .item = "aohuumc", .picture = 83, .hidesArrows = true,
                                .actions = {{20, sceneTo("n2Mc.dMc", 2)}}};

// Head 5 on figure 1 once aflag is set: a second aohuu item, and figure 1's body changes.
const FrameGiverParams kAohuuGet2{.giveFrame = 30,
                                  .item = "aohuumc",
                                  .picture = 83,
                                  .hidesArrows = true,
                                  .actions = {{30, either(holds(&Scene::aflag), sceneTo("n1Mc.body", 4))}},
                                  .givesWhen = holds(&Scene::aflag)};

// =================================================================================
// Figure 1, `n1Mc`: slot `hMc`, body `body`, touch area and aohuu target `h2Mc`.
// =================================================================================

const StepClipParams kBodyStep2{.last = 15, .end = parentTo(1)};
const FrameGiverParams kKaitGet{.giveFrame = 30, .item = "kaitmc", .picture = 38, .hidesArrows = true};
const FailClipParams kFail26{.last = 30, .picture = 26};

class Figure1 : public rt::Clip {
protected:
    void onFrame(int frame) override {
        stop();
        if (frame == 1) {
            stage().setInputMode(rt::InputMode::TouchPoint);
            if (rt::Clip* area = child("h2Mc"))
                area->listen(EventType::TouchEnd, "onTouchEnd", [this](const rt::InputEvent&) { onTouchEnd(); });
        } else if (frame == 2) {
            // Head 5 before aflag: play ends; the failure clip of this frame runs.
            if (Scene* s = stageScene(*this)) s->Reset();
        }
    }

private:
    // Before aflag each touch plays the body's reaction (again once it has ended); the
    // first touch after aflag only stops the listening.
    void onTouchEnd() {
        Scene* s = stageScene(*this);
        if (!s) return;
        if (!s->aflag) {
            if (rt::Clip* body = child("body")) body->gotoAndStop(2);
            return;
        }
        if (rt::Clip* area = child("h2Mc")) area->unlisten(EventType::TouchEnd, "onTouchEnd");
    }
};

// =================================================================================
// The box, the doll, dBox and the trap
// =================================================================================

const OpenerParams kYBox{.katya = true, .flag = sets(&Scene::bflag)};
// Gives the scissors and closes the box again, which arms its touch once more.
const FrameGiverParams kHasamiGet{.giveFrame = 30, .item = "hasamimc", .picture = 119, .hidesArrows = true,
                                .end = parentTo(1)};

const TouchTrapParams kDoll{.area = "h2Mc", .failFrame = 2, .katya = false, .disarmFrame = 3};
const FailClipParams kFail27{.last = 30, .picture = 27, .sounds = {{1, "wahahaSE"}}};
const StepClipParams kDollStep3{.last = 20, .sounds = {{1, "tyokSE"}}, .end = parentTo(4)};
const TouchGiverParams kDollGet{.item = "dollmc", .picture = 118, .afterGive = selfTo(2)};

// dBox answers at frame 1 like a touch trap on its hMc (failure frame 2, gone once it
// holds the doll at frame 3) and at frame 4 like an armed target (end frame 5), but
// only while aflag holds; before that a final touch does nothing and it keeps listening.
const ObjectParams kDBox{.last = 5,
                         .touches = {{.frame = 1, .area = "hMc", .act = failsAt(2), .disarmedAt = {3}},
                                     {.frame = 4, .area = "hMc", .key = "dBoxTouchEnd",
                                      .when = holds(&Scene::aflag), .act = endsAt(5)}}};
const StepClipParams kDBoxStep3{.last = 50, .end = parentTo(4)};
// The early touch, before dBox holds the doll.
const FailClipParams kFail27b{.last = 30, .picture = 27};

const TouchTrapParams kTrap{.area = "", .failFrame = 2, .katya = true};
// The trap still answers while the clear cue and the ending trigger run. Its failure clip
// is longer than the cue, so that a game-over panel it opens after the winning touch can
// never reach its count (frame 60) before the ending takes the stage away: the ending
// counts no result.
const FailClipParams kFail26b{.last = 40, .picture = 26};

// =================================================================================
// Art
// =================================================================================

constexpr rt::Color kHead = 0xf5d2a8ff, kNoHead = 0xb8b8b8ff, kBody = 0xc9d8eaff, kBusy = 0xfff2a8ff,
                    kFail = 0xf2a7a7ff, kBoxFill = 0xc8a36bff, kDollFill = 0xf0c6e0ff, kTrapFill = 0x9e5a5aff;

/// Slot K of figure K: frame 1 no head, frames 2 to 4 head 1, 2 and 5 with what they hold.
template <int K>
void addSlot(rt::Registry& registry, const std::array<const char*, 3>& holds) {
    using namespace layout;
    const rt::Rect slot{0, 0, kSlotSize, kSlotSize};
    rt::ClipDef def{.name = "st25slot" + std::to_string(K) + "mc",
                    .frames = 4,
                    .looks = {{1, card(slot, kNoHead, "no head", false)},
                              {2, card(slot, kHead, items::kHead1, false)},
                              {3, card(slot, kHead, items::kHead2, false)},
                              {4, card(slot, kHead, items::kHead5, false)}}};
    for (int f = 2; f <= 4; ++f) def.placements.push_back({"", holds[static_cast<std::size_t>(f - 2)], f, f, 0, 0});
    registry.add<Slot<K>>(std::move(def));
}

rt::Look note(float y, float w, const std::string& text, rt::Color fill = kBusy) {
    return card({0, y, w, 30}, fill, text, false, 18);
}

// The doll's cut area is the string it hangs by: it says so until the scissors have cut
// it, so that a player knows where the scissors go (and that the rest of the doll is not
// the place).
class DollString : public rt::Clip {
public:
    [[nodiscard]] const rt::Look* look() const override {
        const rt::Clip* doll = parent();
        const bool cut = doll && doll->currentFrame() >= 3;
        look_ = hitArea({0, 0, layout::kDollW, layout::kDollCutH});
        look_.label = cut ? "(string cut)" : "string";
        look_.fontSize = 16;
        look_.labelColor = 0x55555dff;
        return &look_;
    }

private:
    mutable rt::Look look_;
};

// The last box says at its waiting frame whether a tap opens it yet: only once figure 1
// holds a blue charm.
rt::Look lastBoxLook(const Kind& box) {
    static const char* const kStates[] = {"", "last box (empty)", "last box", "last box (doll in)", "", "last box (open)"};
    const rt::Rect r{0, 0, layout::kDBoxSize, layout::kDBoxSize};
    const int f = std::clamp(box.currentFrame(), 1, 5);
    if (f != 4) return card(r, kBoxFill, kStates[f], false);
    const auto* s = box.ancestor<Scene>();
    return card(r, kBoxFill, s && s->aflag ? "last box\n(ready: tap it)" : "last box\n(not yet: figure 1\nneeds a charm)",
                false);
}

}  // namespace

void registerObjects(rt::Registry& registry) {
    using namespace layout;
    const rt::Rect head{10, 10, kSlotSize - 20, kSlotSize - 20};
    const rt::Rect body{0, 0, kBodyW, kBodyH};

    // --- head slots and head givers ------------------------------------------------
    // Frames 2 to 4 hold what each slot's head gives: the head itself, or an aohuu giver.
    addSlot<1>(registry, {"st25hed1getmc", "st25hed2getmc", "st25aohuuget2mc"});
    addSlot<2>(registry, {"st25hed1getmc", "st25aohuuget1mc", "st25hed5getmc"});
    addSlot<3>(registry, {"st25hed1getmc", "st25hed2getmc", "st25hed5getmc"});
    add<kHed1Get>(registry, {.name = "st25hed1getmc", .looks = {{1, card(head, kHead, "take\n" + items::kHead1)}}});
    add<kHed2Get>(registry, {.name = "st25hed2getmc", .looks = {{1, card(head, kHead, "take\n" + items::kHead2)}}});
    add<kHed5Get>(registry, {.name = "st25hed5getmc", .looks = {{1, card(head, kHead, "take\n" + items::kHead5)}}});
    add<kAohuuGet1>(registry, {.name = "st25aohuuget1mc",
                                            .looks = {{1, note(kSlotSize - 30, kSlotSize, "a blue charm...")}, {30, framework::art::nothing()}}});
    add<kAohuuGet2>(registry, {.name = "st25aohuuget2mc",
                                            .looks = {{1, note(kSlotSize - 30, kSlotSize, "another charm...")}, {30, framework::art::nothing()}}});

    // --- figures -------------------------------------------------------------------
    registry.add<Figure1>({.name = "st25n1mc",
                           .frames = 2,
                           .placements = {{"hMc", "st25slot1mc", 1, 2, 0, 0},
                                          {"body", "st25n1bodymc", 1, 2, 0, kBodyY},
                                          {"h2Mc", "st25n1areamc", 1, 2, 0, kBodyY},
                                          {"", "st25fail26mc", 2, 2, 0, kSlotSize + 10}},
                           .looks = {{1, framework::art::nothing()}}});
    registry.add({.name = "st25n1bodymc",
                  .frames = 4,
                  .placements = {{"", "st25n1bodystep2mc", 2, 2, 0, 0}, {"", "st25kaitgetmc", 3, 3, 0, 0}},
                  .looks = {{1, card(body, kBody, "figure 1", false)},
                            {2, card(body, kBody, "figure 1\n(flinches)", false)},
                            {3, card(body, kBody, "figure 1\n(holding the\nblue charm)", false, 18)},
                            {4, card(body, kBody, "figure 1\n(holding two\nblue charms)", false, 18)}}});
    addHitArea(registry, "st25n1areamc", body);
    add<kBodyStep2>(registry, {.name = "st25n1bodystep2mc",
                                          .looks = {{1, note(kBodyH - 40, kBodyW, "ouch...")}}});
    add<kKaitGet>(registry, {.name = "st25kaitgetmc",
                                          .looks = {{1, note(kBodyH - 40, kBodyW, "a note...")}, {30, framework::art::nothing()}}});
    add<kFail26>(registry, {.name = "st25fail26mc",
                                       .looks = {{1, card({-10, 0, kSlotSize + 20, 100}, kFail, "head 5 too soon!", false, 18)}}});

    registry.add({.name = "st25n2mc",
                  .placements = {{"hMc", "st25slot2mc", 1, 1, 0, 0}, {"dMc", "st25n2dmc", 1, 1, 0, kBodyY}},
                  .looks = {{1, framework::art::nothing()}}});
    registry.add({.name = "st25n2dmc",
                  .frames = 2,
                  .looks = {{1, card(body, kBody, "figure 2", false)},
                            {2, card(body, kBusy, "figure 2\n(hands over\na blue charm)", false, 18)}}});
    registry.add({.name = "st25n3mc",
                  .placements = {{"hMc", "st25slot3mc", 1, 1, 0, 0}},
                  .looks = {{1, card({0, kBodyY, kBodyW, kBodyH}, kBody, "figure 3", false)}}});

    // --- the box -------------------------------------------------------------------
    const rt::Rect box{0, 0, kBoxSize, kBoxSize};
    add<kYBox>(registry, {.name = "st25yboxmc",
                          .frames = 3,
                                   .placements = {{"", "st25hasamigetmc", 2, 2, 0, 0}},
                                   .looks = {{1, card(box, kBoxFill, "box (closed)")},
                                             {2, card(box, kBoxFill, "box (open)")},
                                             {3, card(box, kBoxFill, "box\n(note inside)")}}});
    add<kHasamiGet>(registry, {.name = "st25hasamigetmc",
                                            .looks = {{1, note(kBoxSize - 40, kBoxSize, "scissors...")}, {30, framework::art::nothing()}}});

    // --- the doll ------------------------------------------------------------------
    const rt::Rect doll{0, 0, kDollW, kDollBodyY + kDollBodyH};
    const float mid = kDollBodyY + 50;  // below the doll's own caption
    add<kDoll>(registry, {.name = "st25dollmc",
                          .frames = 5,
                                      .placements = {{"hMc", "st25dollcutareamc", 1, 5, 0, 0},
                                                     {"h2Mc", "st25dollbodyareamc", 1, 5, 0, kDollBodyY},
                                                     {"", "st25fail27mc", 2, 2, 0, mid},
                                                     {"", "st25dollstep3mc", 3, 3, 0, mid},
                                                     {"", "st25dollgetmc", 4, 4, 30, mid}},
                                      .looks = {{1, card(doll, kDollFill, "doll (hung\nby a string)", false)},
                                                {2, card(doll, kDollFill, "doll (laughs)", false)},
                                                {3, card(doll, kDollFill, "doll (cut\ndown)", false)},
                                                {4, card(doll, kDollFill, "doll (cut\ndown)", false)},
                                                {5, card(doll, kDollFill, "doll (cut down,\nholding a\nblue charm)", false, 18)}}});
    registry.add<DollString>({.name = "st25dollcutareamc"});
    addHitArea(registry, "st25dollbodyareamc", {0, 0, kDollW, kDollBodyH});
    add<kFail27>(registry, {.name = "st25fail27mc",
                                       .looks = {{1, card({0, 0, kDollW, 80}, kFail, "wahaha!", false)}}});
    add<kDollStep3>(registry, {.name = "st25dollstep3mc",
                                          .looks = {{1, card({0, 0, kDollW, 80}, kBusy, "snip...", false)}}});
    add<kDollGet>(registry, {.name = "st25dollgetmc", .looks = {{1, card({0, 0, 100, 80}, kDollFill, "take doll")}, {2, framework::art::nothing()}}});

    // --- dBox ----------------------------------------------------------------------
    const rt::Rect dbox{0, 0, kDBoxSize, kDBoxSize};
    const float low = kDBoxSize - 50;
    addDrawn<kDBox, lastBoxLook>(registry, {.name = "st25dboxmc",
                                            .placements = {{"", "st25fail27bmc", 2, 2, 0, low},
                                                           {"", "st25dboxstep3mc", 3, 3, 0, low},
                                                           {"", "clearcuemc", 5, 5, 0, 0},
                                                           {"hMc", "st25dboxareamc", 1, 5, 0, 0}}});
    addHitArea(registry, "st25dboxareamc", dbox);
    add<kDBoxStep3>(registry, {.name = "st25dboxstep3mc",
                                          .looks = {{1, card({0, 0, kDBoxSize, 50}, kBusy, "settling...", false)}}});
    add<kFail27b>(registry, {.name = "st25fail27bmc",
                                        .looks = {{1, card({0, 0, kDBoxSize, 50}, kFail, "too early!", false)}}});

    // --- the trap ------------------------------------------------------------------
    const rt::Rect trap{0, 0, kTrapSize, kTrapSize};
    add<kTrap>(registry, {.name = "st25trapmc",
                                      .placements = {{"", "st25fail26bmc", 2, 2, 0, kTrapSize + 5}},
                                      .looks = {{1, card(trap, kTrapFill, "trap\n(do not\ntouch)", true, 20, 0xffffffff)},
                                                {2, card(trap, kTrapFill, "trap (sprung)", true, 20, 0xffffffff)}}});
    add<kFail26b>(registry, {.name = "st25fail26bmc",
                                        .looks = {{1, card({0, 0, kTrapSize, 50}, kFail, "snap!", false)}}});
}

}  // namespace stages::st25
