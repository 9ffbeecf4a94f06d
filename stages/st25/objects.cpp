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
const TouchGiverParams kHed1Get{.item = items::kHead1.cls, .windowFrame = items::kHead1.windowFrame,
                                .actions = {{2, parentTo(1)}}};
const TouchGiverParams kHed2Get{.item = items::kHead2.cls, .windowFrame = items::kHead2.windowFrame,
                                .actions = {{2, parentTo(1)}}};
const TouchGiverParams kHed5Get{.item = items::kHead5.cls, .windowFrame = items::kHead5.windowFrame,
                                .actions = {{2, parentTo(1)}}};

// Head 2 on figure 2: figure 2 holds out the aohuu item, then hands it over (and holds
// it no more).
const FrameGiverParams kAohuuGet1{.giveFrame = 30, .item = items::kCharm.cls, .windowFrame = items::kCharm.windowFrame,
                                  .hidesArrows = true,
                                  .actions = {{20, sceneTo("n2Mc.dMc", 2)}, {30, sceneTo("n2Mc.dMc", 3)}}};

// Head 5 on figure 1 once aflag is set: a second aohuu item, and figure 1's body changes.
const FrameGiverParams kAohuuGet2{.giveFrame = 30,
                                  .item = items::kCharm.cls,
                                  .windowFrame = items::kCharm.windowFrame,
                                  .hidesArrows = true,
                                  .actions = {{30, either(holds(&Scene::aflag), sceneTo("n1Mc.body", 4))}},
                                  .givesWhen = holds(&Scene::aflag)};

// =================================================================================
// Figure 1, `n1Mc`: slot `hMc`, body `body`, touch area and aohuu target `h2Mc`.
// =================================================================================

const StepClipParams kBodyStep2{.last = 15, .end = parentTo(1)};
const FrameGiverParams kKaitGet{.giveFrame = 30, .item = items::kNote.cls, .windowFrame = items::kNote.windowFrame,
                                .hidesArrows = true};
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
const FrameGiverParams kHasamiGet{.giveFrame = 30, .item = items::kScissors.cls, .windowFrame = items::kScissors.windowFrame,
                                  .hidesArrows = true, .end = parentTo(1)};

const TouchTrapParams kDoll{.area = "h2Mc", .failFrame = 2, .katya = false, .disarmFrame = 3};
const FailClipParams kFail27{.last = 30, .picture = 27, .sounds = {{1, "wahahaSE"}}};
const StepClipParams kDollStep3{.last = 20, .sounds = {{1, "tyokSE"}}, .end = parentTo(4)};
// Taking the doll lets a blue charm go where it hung.
const TouchGiverParams kDollGet{.item = items::kDoll.cls, .windowFrame = items::kDoll.windowFrame,
                                .afterGive = both(selfTo(2), sets(&Scene::dollTaken))};

// dBox answers at frame 1 like a touch trap on its hMc (failure frame 2, gone once it
// holds the doll at frame 3) and at frame 4 like an armed target (end frame 5), but
// only while aflag holds; before that a final touch does nothing and it keeps listening.
const ObjectParams kDBox{.last = 5,
                         .touches = {{.frame = 1, .area = "hMc", .act = failsAt(2), .disarmedAt = {3}},
                                     {.frame = 4, .area = "hMc", .key = "dBoxTouchEnd",
                                      .when = holds(&Scene::aflag), .act = endsAt(5)}}};
const StepClipParams kDBoxStep3{.last = 50, .end = parentTo(4)};
// The early touch, before dBox holds the doll: touched too soon, like the uncut doll.
const FailClipParams kFail27b{.last = 30, .picture = 27};

const TouchTrapParams kTrap{.area = "", .failFrame = 2, .katya = true};
// A trap going off, like head 5 on figure 1 too soon; its snap runs 40 frames.
const FailClipParams kFail26b{.last = 40, .picture = 26};

// =================================================================================
// Art
// =================================================================================

constexpr rt::Color kHeadFill = 0xf5d2a8ff, kNoHead = 0xb8b8b8ff, kBodyFill = 0xc9d8eaff,
                    kBoxFill = 0xc8a36bff, kDollFill = 0xf0c6e0ff, kTrapFill = 0xd98f8fff;
constexpr rt::Color kSeeThrough = 0x00000000;

// Each figure is named by what it wears, as a player tells them apart.
const rt::Thing kFigures[] = {{"figure in a shirt", {{.emoji = "👕", .size = 0.8f}}},
                              {"figure in a kimono", {{.emoji = "👘", .size = 0.8f}}},
                              {"figure in a dress", {{.emoji = "👗", .size = 0.8f}}}};
const rt::Thing kBox{"box", {{.emoji = "📦", .cx = 0.5f, .cy = 0.55f, .size = 0.8f}}};
const rt::Thing kDollThing{items::kDoll.caption, {{.emoji = "🪆", .cx = 0.5f, .cy = 0.86f, .size = 0.5f}}};
const rt::Thing kLastBox{"last box", {{.emoji = "🎁", .cx = 0.5f, .cy = 0.55f, .size = 0.8f}}};
const rt::Thing kTrapThing{"trap", {{.emoji = "🪤", .size = 0.8f}}};

/// A head as its slot shows it: the bear's, the monkey's or the ogre's (slot frames 2 to 4).
const common::ItemName& headOf(int slotFrame) {
    return slotFrame == 2 ? items::kHead1 : slotFrame == 3 ? items::kHead2 : items::kHead5;
}

/// An item's picture where a person holds it.
rt::Glyphs inHand(const common::ItemName& item) { return rt::placed(item.glyphs, 0.8f, 0.72f, 0.4f); }

/// What an animation giver is about to hand over: the item's picture in the top left
/// corner of the thing that gives it (clear of its badge and its caption), until the give.
std::map<int, rt::Look> coming(const common::ItemName& item) {
    const float side = 48;
    return {{1, rt::look({.rect = {0, 0, side, side}, .fill = kSeeThrough, .picture = item.glyphs})},
            {30, framework::art::nothing()}};
}

/// Slot K of figure K: frame 1 no head, frames 2 to 4 head 1, 2 and 5 with what they hold.
/// A head that its giver offers is drawn by the giver; a head without one by the slot.
template <int K>
void addSlot(rt::Registry& registry, const std::array<const char*, 3>& holds) {
    using namespace layout;
    const rt::Rect slot{0, 0, kSlotSize, kSlotSize};
    rt::ClipDef def{.name = "st25slot" + std::to_string(K) + "mc",
                    .frames = 4,
                    .looks = {{1, rt::look({.rect = slot, .fill = kNoHead, .caption = "no head",
                                            .picture = {{.emoji = "🫥", .size = 0.8f}}, .fontSize = 18})}}};
    for (int f = 2; f <= 4; ++f) {
        const std::string held = holds[static_cast<std::size_t>(f - 2)];
        const bool offered = held.find("hed") != std::string::npos;
        def.looks[f] = offered ? card(slot, kHeadFill, "", false)
                               : headOf(f).thing().look({.rect = slot, .fill = kHeadFill, .fontSize = 18});
        def.placements.push_back({"", held, f, f, 0, 0});
    }
    registry.add<Slot<K>>(std::move(def));
}

rt::Look note(rt::Rect r, const std::string& text, rt::Color fill = kBusyFill) {
    return card(r, fill, text, false, 18);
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
        look_.label = cut ? "string (cut)" : "string";
        look_.picture = {cut ? rt::Glyph{.emoji = "✂️", .size = 0.7f} : rt::Glyph{.emoji = "🧵", .size = 0.8f}};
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
    const rt::Rect r{0, 0, layout::kDBoxSize, layout::kDBoxSize};
    const auto* s = box.ancestor<Scene>();
    rt::Card c{.rect = r, .fill = kBoxFill, .fontSize = 18};
    switch (box.currentFrame()) {
        case 2: c.fill = kFailFill, c.caption = "laughs at you", c.badge = "🤣"; break;
        case 3: c.caption = "doll in", c.picture = inHand(items::kDoll), c.badge = badge::kBusy; break;
        case 4:
            if (s && s->aflag)
                c.caption = "ready: tap it", c.picture = inHand(items::kDoll), c.badge = badge::kTap;
            else
                c.caption = "not yet: the figure\nin a shirt needs\na blue charm", c.picture = inHand(items::kDoll),
                c.badge = badge::kLocked;
            break;
        case 5:
            c.fill = kDoneFill, c.caption = "open",
            c.picture = {{.emoji = "✨", .cx = 0.2f, .cy = 0.2f, .size = 0.35f}}, c.badge = badge::kHappy;
            break;
        default: c.caption = "empty"; break;
    }
    return kLastBox.look(c);
}

// The box says whether a tap opens it: the first time, and again after each pair of
// scissors.
rt::Look boxLook(const Kind& box) {
    const rt::Rect r{0, 0, layout::kBoxSize, layout::kBoxSize};
    const auto* s = box.ancestor<Scene>();
    rt::Card c{.rect = r, .fill = kBoxFill, .fontSize = 17, .hit = true};
    switch (box.currentFrame()) {
        case 2: c.caption = "open"; break;
        // Still armed from frame 1: a tap opens it again.
        case 3: c.caption = "note inside", c.picture = inHand(items::kNote), c.badge = badge::kTap; break;
        default:
            c.caption = s && s->bflag ? "tap again" : "tap to open";
            c.badge = badge::kTap;
            break;
    }
    return kBox.look(c);
}

}  // namespace

void registerObjects(rt::Registry& registry) {
    using namespace layout;
    const rt::Rect head{4, 4, kSlotSize - 8, kSlotSize - 8};
    const rt::Rect body{0, 0, kBodyW, kBodyH};

    // --- head slots and head givers ------------------------------------------------
    // Frames 2 to 4 hold what each slot's head gives: the head itself, or an aohuu giver.
    addSlot<1>(registry, {"st25hed1getmc", "st25hed2getmc", "st25aohuuget2mc"});
    addSlot<2>(registry, {"st25hed1getmc", "st25aohuuget1mc", "st25hed5getmc"});
    addSlot<3>(registry, {"st25hed1getmc", "st25hed2getmc", "st25hed5getmc"});
    // A head is small: its name, and the tap badge for "tap to take".
    auto offeredHead = [&](const common::ItemName& h) {
        return h.thing().look({.rect = head, .fill = kHeadFill, .badge = badge::kTap, .fontSize = 14, .hit = true});
    };
    add<kHed1Get>(registry, {.name = "st25hed1getmc", .looks = {{1, offeredHead(items::kHead1)}}});
    add<kHed2Get>(registry, {.name = "st25hed2getmc", .looks = {{1, offeredHead(items::kHead2)}}});
    add<kHed5Get>(registry, {.name = "st25hed5getmc", .looks = {{1, offeredHead(items::kHead5)}}});
    add<kAohuuGet1>(registry, {.name = "st25aohuuget1mc", .looks = coming(items::kCharm)});
    add<kAohuuGet2>(registry, {.name = "st25aohuuget2mc", .looks = coming(items::kCharm)});

    // --- figures -------------------------------------------------------------------
    registry.add<Figure1>({.name = "st25n1mc",
                           .frames = 2,
                           .placements = {{"hMc", "st25slot1mc", 1, 2, 0, 0},
                                          {"body", "st25n1bodymc", 1, 2, 0, kBodyY},
                                          {"h2Mc", "st25n1areamc", 1, 2, 0, kBodyY},
                                          {"", "st25fail26mc", 2, 2, 0, kSlotSize + 10}}});
    auto figure = [&](int k, std::string state, rt::Glyphs more = {}, std::string mark = {}) {
        return kFigures[k - 1].look({.rect = body, .fill = kBodyFill, .caption = std::move(state),
                                     .picture = std::move(more), .badge = std::move(mark), .fontSize = 14});
    };
    registry.add({.name = "st25n1bodymc",
                  .frames = 4,
                  .placements = {{"", "st25n1bodystep2mc", 2, 2, 0, 0}, {"", "st25kaitgetmc", 3, 3, 0, 0}},
                  .looks = {{1, figure(1, "")},
                            {2, figure(1, "flinches", {}, badge::kDizzy)},
                            {3, figure(1, "holds a\nblue charm", inHand(items::kCharm), badge::kHappy)},
                            // the second charm is the player's: figure 1 keeps its own
                            {4, figure(1, "gave you\na second one", inHand(items::kCharm), badge::kHappy)}}});
    addHitArea(registry, "st25n1areamc", body);
    add<kBodyStep2>(registry, {.name = "st25n1bodystep2mc",
                               .looks = {{1, note({0, -36, kBodyW, 30}, "ouch...")}}});
    add<kKaitGet>(registry, {.name = "st25kaitgetmc", .looks = coming(items::kNote)});
    add<kFail26>(registry,
                 {.name = "st25fail26mc",
                  .looks = {{1, [] {
                                 rt::Glyphs boom = rt::placed(items::kHead5.glyphs, 0.35f, 0.55f, 0.9f);
                                 boom.push_back({.emoji = "💥", .cx = 0.68f, .cy = 0.4f, .size = 0.8f});
                                 return rt::look({.rect = {-15, 0, kSlotSize + 30, 100}, .fill = kFailFill,
                                                  .caption = "the ogre's head\nwas a trap!", .picture = std::move(boom),
                                                  .fontSize = 15});
                             }()}}});

    registry.add({.name = "st25n2mc",
                  .placements = {{"hMc", "st25slot2mc", 1, 1, 0, 0}, {"dMc", "st25n2dmc", 1, 1, 0, kBodyY}},
                  .looks = {{1, framework::art::nothing()}}});
    registry.add({.name = "st25n2dmc",
                  .frames = 3,
                  .looks = {{1, figure(2, "")},
                            {2, figure(2, "a charm\nfor you", inHand(items::kCharm), badge::kHappy)},
                            {3, figure(2, "gave you\nits charm", {}, badge::kHappy)}}});
    registry.add({.name = "st25n3mc",
                  .placements = {{"hMc", "st25slot3mc", 1, 1, 0, 0}},
                  .looks = {{1, kFigures[2].look({.rect = {0, kBodyY, kBodyW, kBodyH}, .fill = kBodyFill, .fontSize = 14})}}});

    // --- the box -------------------------------------------------------------------
    addDrawn<kYBox, boxLook>(registry, {.name = "st25yboxmc", .frames = 3, .placements = {{"", "st25hasamigetmc", 2, 2, 0, 0}}});
    add<kHasamiGet>(registry, {.name = "st25hasamigetmc", .looks = coming(items::kScissors)});

    // --- the doll ------------------------------------------------------------------
    const rt::Rect doll{0, 0, kDollW, kDollBodyY + kDollBodyH};
    const rt::Rect words{0, kDollCutH + 10, kDollW, 60};  // between the string and the doll
    const float mid = kDollBodyY + 50;
    auto dollLook = [&](rt::Color fill, std::string state, rt::Glyphs more = {}, std::string mark = {}) {
        return kDollThing.look({.rect = doll, .fill = fill, .caption = std::move(state), .picture = std::move(more),
                                .badge = std::move(mark), .fontSize = 18});
    };
    add<kDoll>(registry,
               {.name = "st25dollmc",
                .frames = 5,
                .placements = {{"hMc", "st25dollcutareamc", 1, 5, 0, 0},
                               {"h2Mc", "st25dollbodyareamc", 1, 5, 0, kDollBodyY},
                               {"", "st25fail27mc", 2, 2, 0, words.y},
                               {"", "st25dollstep3mc", 3, 3, 0, words.y},
                               {"", "st25dollgetmc", 4, 4, 30, mid}},
                .looks = {{1, dollLook(kDollFill, "hung by\na string")},
                          {2, dollLook(kFailFill, "laughs\nat you!", {{.emoji = "🤣", .cx = 0.8f, .cy = 0.7f, .size = 0.3f}})},
                          {3, dollLook(kDollFill, "cut down", {}, badge::kBusy)},
                          // the doll's own giver offers it here, then says it was taken
                          {4, card(doll, kDollFill, "", false)},
                          {5, rt::Thing{items::kCharm.caption, rt::placed(items::kCharm.glyphs, 0.5f, 0.8f, 0.4f)}
                                  .look({.rect = doll, .fill = kDollFill, .caption = "hung where\nthe doll was",
                                         .fontSize = 18})}}});
    registry.add<DollString>({.name = "st25dollcutareamc"});
    addHitArea(registry, "st25dollbodyareamc", {0, 0, kDollW, kDollBodyH});
    add<kFail27>(registry, {.name = "st25fail27mc", .looks = {{1, common::said({0, 0, kDollW, words.h}, "\"Wahaha!\"")}}});
    add<kDollStep3>(registry, {.name = "st25dollstep3mc", .looks = {{1, note({0, 0, kDollW, words.h}, "snip...")}}});
    // The doll, small here: its name and the tap badge; then that it was taken.
    auto dollFaces = giverLooks({0, 0, 100, 80}, items::kDoll, kGiverFill, 13);
    dollFaces[1] = items::kDoll.thing().look({.rect = {0, 0, 100, 80}, .fill = kGiverFill, .badge = badge::kTap,
                                              .fontSize = 14,
                                              .hit = true});
    add<kDollGet>(registry, {.name = "st25dollgetmc", .looks = std::move(dollFaces)});

    // --- dBox ----------------------------------------------------------------------
    const rt::Rect dbox{0, 0, kDBoxSize, kDBoxSize};
    const rt::Rect above{0, -56, kDBoxSize, 50};  // over the box, clear of its caption
    addDrawn<kDBox, lastBoxLook>(registry, {.name = "st25dboxmc",
                                            .placements = {{"", "st25fail27bmc", 2, 2, 0, 0},
                                                           {"", "st25dboxstep3mc", 3, 3, 0, 0},
                                                           {"", "clearcuemc", 5, 5, 0, 0},
                                                           {"hMc", "st25dboxareamc", 1, 5, 0, 0}}});
    addHitArea(registry, "st25dboxareamc", dbox);
    add<kDBoxStep3>(registry, {.name = "st25dboxstep3mc", .looks = {{1, note(above, "settling...")}}});
    add<kFail27b>(registry, {.name = "st25fail27bmc", .looks = {{1, common::said(above, "\"Ha ha! Too soon!\"")}}});

    // --- the trap ------------------------------------------------------------------
    const rt::Rect trap{0, 0, kTrapSize, kTrapSize};
    add<kTrap>(registry, {.name = "st25trapmc",
                          .placements = {{"", "st25fail26bmc", 2, 2, 0, kTrapSize + 5}},
                          .looks = {{1, kTrapThing.look({.rect = trap, .fill = kTrapFill, .caption = "do not touch",
                                                         .badge = badge::kNo, .fontSize = 14, .hit = true})},
                                    {2, kTrapThing.look({.rect = trap, .fill = kFailFill, .caption = "sprung",
                                                         .picture = {{.emoji = "💥", .cx = 0.75f, .cy = 0.3f, .size = 0.5f}},
                                                         .fontSize = 14,
                                                         .hit = true})}}});
    add<kFail26b>(registry, {.name = "st25fail26bmc", .looks = {{1, note({0, 0, kTrapSize, 50}, "snap!", kFailFill)}}});
}

}  // namespace stages::st25
