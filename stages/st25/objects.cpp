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

// A touch giver's frames: offering its item, then taken.
namespace giver {
enum Frame : int { kOffers = 1, kTaken = 2 };
}
// Figure 2's body: as it stands, holding out its blue charm, having handed it over.
namespace body2 {
enum Frame : int { kStands = 1, kHoldsCharm = 2, kGaveCharm = 3 };
}
// The trap: set, sprung.
namespace trap {
enum Frame : int { kSet = 1, kSprung = 2 };
}

// =================================================================================
// Head slots: the `hMc` of each figure. Every frame stops and writes the slot's head
// flag: false with no head, true with one. Stage 21 places two of them too, where they
// rest with no head and write nothing, its scene having no heads.
// =================================================================================

template <int K>
class Slot : public rt::Clip {
protected:
    void onFrame(int frame) override {
        stop();
        if (Scene* s = stageScene(*this)) s->honFlag(K) = frame != slot::kNoHead;
    }
};

// Touching a head gives it as an item and empties its slot.
const TouchGiverParams kHed1Get{.item = items::kHead1.cls, .windowFrame = items::kHead1.windowFrame,
                                .actions = {{giver::kTaken, parentTo(slot::kNoHead)}}};
const TouchGiverParams kHed2Get{.item = items::kHead2.cls, .windowFrame = items::kHead2.windowFrame,
                                .actions = {{giver::kTaken, parentTo(slot::kNoHead)}}};
const TouchGiverParams kHed5Get{.item = items::kHead5.cls, .windowFrame = items::kHead5.windowFrame,
                                .actions = {{giver::kTaken, parentTo(slot::kNoHead)}}};

// Head 2 on figure 2: figure 2 holds out the aohuu item, then hands it over (and holds
// it no more).
const FrameGiverParams kAohuuGet1{.giveFrame = 30, .item = items::kCharm.cls, .windowFrame = items::kCharm.windowFrame,
                                  .hidesArrows = true,
                                  .actions = {{20, sceneTo("n2Mc.dMc", body2::kHoldsCharm)},
                                              {30, sceneTo("n2Mc.dMc", body2::kGaveCharm)}}};

// Head 5 on figure 1 once aflag is set: a second aohuu item, and figure 1's body changes.
const FrameGiverParams kAohuuGet2{.giveFrame = 30,
                                  .item = items::kCharm.cls,
                                  .windowFrame = items::kCharm.windowFrame,
                                  .hidesArrows = true,
                                  .actions = {{30, either(holds(&Scene::aflag), sceneTo("n1Mc.body", body1::kGaveSecond))}},
                                  .givesWhen = holds(&Scene::aflag)};

// =================================================================================
// Figure 1, `n1Mc`: slot `hMc`, body `body`, touch area and aohuu target `h2Mc`.
// =================================================================================

const StepClipParams kBodyStep2{.last = 15, .end = parentTo(body1::kStands)};
const FrameGiverParams kKaitGet{.giveFrame = 30, .item = items::kNote.cls, .windowFrame = items::kNote.windowFrame,
                                .hidesArrows = true};
const FailClipParams kFail26{.last = 30, .picture = 26};

class Figure1 : public rt::Clip {
protected:
    void onFrame(int frame) override {
        stop();
        if (frame == figure1::kStanding) {
            stage().setInputMode(rt::InputMode::TouchPoint);
            if (rt::Clip* area = child("h2Mc"))
                area->listen(EventType::TouchEnd, "onTouchEnd", [this](const rt::InputEvent&) { onTouchEnd(); });
        } else if (frame == figure1::kOgreTooSoon) {
            // The ogre's head before aflag: play ends; the failure clip of this frame runs.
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
            if (rt::Clip* body = child("body")) body->gotoAndStop(body1::kFlinches);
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
                                  .hidesArrows = true, .end = parentTo(box::kClosed)};

const TouchTrapParams kDoll{.area = "h2Mc", .failFrame = doll::kLaughs, .katya = false, .disarmFrame = doll::kCutDown};
const FailClipParams kFail27{.last = 30, .picture = 27, .sounds = {{1, "wahahaSE"}}};
const StepClipParams kDollStep3{.last = 20, .sounds = {{1, "tyokSE"}}, .end = parentTo(doll::kToTake)};
// Taking the doll lets a blue charm go where it hung.
const TouchGiverParams kDollGet{.item = items::kDoll.cls, .windowFrame = items::kDoll.windowFrame,
                                .afterGive = both(selfTo(giver::kTaken), sets(&Scene::dollTaken))};

// dBox answers while empty like a touch trap on its hMc (it laughs; gone once it holds
// the doll) and once ready like an armed target (it opens), but only while aflag holds;
// before that a final touch does nothing and it keeps listening.
const ObjectParams kDBox{.last = lastBox::kOpen,
                         .touches = {{.frame = lastBox::kEmpty, .area = "hMc", .act = failsAt(lastBox::kLaughs),
                                      .disarmedAt = {lastBox::kDollIn}},
                                     {.frame = lastBox::kReady, .area = "hMc", .key = "dBoxTouchEnd",
                                      .when = holds(&Scene::aflag), .act = endsAt(lastBox::kOpen)}}};
const StepClipParams kDBoxStep3{.last = 50, .end = parentTo(lastBox::kReady)};
// The early touch, before dBox holds the doll: touched too soon, like the uncut doll.
const FailClipParams kFail27b{.last = 30, .picture = 27};

const TouchTrapParams kTrap{.area = "", .failFrame = trap::kSprung, .katya = true};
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

/// A head as its slot shows it: the bear's, the monkey's or the ogre's.
const common::ItemName& headOf(int slotFrame) {
    return slotFrame == slot::kBear ? items::kHead1 : slotFrame == slot::kMonkey ? items::kHead2 : items::kHead5;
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

/// Slot K of figure K: no head, or the bear's, the monkey's or the ogre's head with what
/// they hold. A head that its giver offers is drawn by the giver; a head without one by
/// the slot.
template <int K>
void addSlot(rt::Registry& registry, const std::array<const char*, 3>& holds) {
    using namespace layout;
    const rt::Rect slotRect{0, 0, kSlotSize, kSlotSize};
    rt::ClipDef def{.name = "st25slot" + std::to_string(K) + "mc",
                    .frames = slot::kOgre,
                    .looks = {{slot::kNoHead, rt::look({.rect = slotRect, .fill = kNoHead, .caption = "no head",
                                                        .picture = {{.emoji = "🫥", .size = 0.8f}}, .fontSize = 18})}}};
    for (int f = slot::kBear; f <= slot::kOgre; ++f) {
        const std::string held = holds[static_cast<std::size_t>(f - slot::kBear)];
        const bool offered = held.find("hed") != std::string::npos;
        def.looks[f] = offered ? card(slotRect, kHeadFill, "", false)
                               : headOf(f).thing().look({.rect = slotRect, .fill = kHeadFill, .fontSize = 18});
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
rt::Look drawDollString(const rt::Clip& string) {
    const rt::Clip* hung = string.parent();
    const bool cut = hung && hung->currentFrame() >= doll::kCutDown;
    rt::Look l = hitArea({0, 0, layout::kDollW, layout::kDollCutH});
    l.label = cut ? "string (cut)" : "string";
    l.picture = {cut ? rt::Glyph{.emoji = "✂️", .size = 0.7f} : rt::Glyph{.emoji = "🧵", .size = 0.8f}};
    l.fontSize = 16;
    l.labelColor = 0x55555dff;
    return l;
}

// The last box says while it waits whether a tap opens it yet: only once figure 1 holds
// a blue charm.
rt::Look lastBoxLook(const Kind& last) {
    const rt::Rect r{0, 0, layout::kDBoxSize, layout::kDBoxSize};
    const auto* s = last.ancestor<Scene>();
    rt::Card c{.rect = r, .fill = kBoxFill, .fontSize = 18};
    switch (last.currentFrame()) {
        case lastBox::kLaughs: c.fill = kFailFill, c.caption = "laughs at you", c.badge = "🤣"; break;
        case lastBox::kDollIn: c.caption = "doll in", c.picture = inHand(items::kDoll), c.badge = badge::kBusy; break;
        case lastBox::kReady:
            if (s && s->aflag)
                c.caption = "ready: tap it", c.picture = inHand(items::kDoll), c.badge = badge::kTap;
            else
                c.caption = "not yet: the figure\nin a shirt needs\na blue charm", c.picture = inHand(items::kDoll),
                c.badge = badge::kLocked;
            break;
        case lastBox::kOpen:
            c.fill = kDoneFill, c.caption = "open",
            c.picture = {{.emoji = "✨", .cx = 0.2f, .cy = 0.2f, .size = 0.35f}}, c.badge = badge::kHappy;
            break;
        default: c.caption = "empty"; break;
    }
    return kLastBox.look(c);
}

// The box says whether a tap opens it: the first time, and again after each pair of
// scissors. Only open, handing the scissors out, does it take no touch.
rt::Look boxLook(const Kind& theBox) {
    const rt::Rect r{0, 0, layout::kBoxSize, layout::kBoxSize};
    const auto* s = theBox.ancestor<Scene>();
    // It listens closed and with the note inside; open, it is handing the scissors out.
    rt::Card c{.rect = r, .fill = kBoxFill, .fontSize = 17, .hit = theBox.currentFrame() != box::kOpen};
    switch (theBox.currentFrame()) {
        case box::kOpen: c.caption = "open"; break;
        // Still armed from when it was closed: a tap opens it again.
        case box::kNoteInside:
            c.caption = "note inside", c.picture = inHand(items::kNote), c.badge = badge::kTap;
            break;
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
    // Each head a slot shows holds what it gives: the head itself, or an aohuu giver.
    addSlot<1>(registry, {"st25hed1getmc", "st25hed2getmc", "st25aohuuget2mc"});
    addSlot<2>(registry, {"st25hed1getmc", "st25aohuuget1mc", "st25hed5getmc"});
    addSlot<3>(registry, {"st25hed1getmc", "st25hed2getmc", "st25hed5getmc"});
    // A head is small: its name, and the tap badge for "tap to take".
    auto offeredHead = [&](const common::ItemName& h) {
        return h.thing().look({.rect = head, .fill = kHeadFill, .badge = badge::kTap, .fontSize = 14, .hit = true});
    };
    add<kHed1Get>(registry, {.name = "st25hed1getmc", .looks = {{giver::kOffers, offeredHead(items::kHead1)}}});
    add<kHed2Get>(registry, {.name = "st25hed2getmc", .looks = {{giver::kOffers, offeredHead(items::kHead2)}}});
    add<kHed5Get>(registry, {.name = "st25hed5getmc", .looks = {{giver::kOffers, offeredHead(items::kHead5)}}});
    add<kAohuuGet1>(registry, {.name = "st25aohuuget1mc", .looks = coming(items::kCharm)});
    add<kAohuuGet2>(registry, {.name = "st25aohuuget2mc", .looks = coming(items::kCharm)});

    // --- figures -------------------------------------------------------------------
    registry.add<Figure1>({.name = "st25n1mc",
                           .frames = figure1::kOgreTooSoon,
                           .placements = {{"hMc", "st25slot1mc", figure1::kStanding, figure1::kOgreTooSoon, 0, 0},
                                          {"body", "st25n1bodymc", figure1::kStanding, figure1::kOgreTooSoon, 0, kBodyY},
                                          {"h2Mc", "st25n1areamc", figure1::kStanding, figure1::kOgreTooSoon, 0, kBodyY},
                                          {"", "st25fail26mc", figure1::kOgreTooSoon, figure1::kOgreTooSoon, 0,
                                           kSlotSize + 10}}});
    auto figure = [&](int k, std::string state, rt::Glyphs more = {}, std::string mark = {}) {
        return kFigures[k - 1].look({.rect = body, .fill = kBodyFill, .caption = std::move(state),
                                     .picture = std::move(more), .badge = std::move(mark), .fontSize = 14});
    };
    registry.add({.name = "st25n1bodymc",
                  .frames = body1::kGaveSecond,
                  .placements = {{"", "st25n1bodystep2mc", body1::kFlinches, body1::kFlinches, 0, 0},
                                 {"", "st25kaitgetmc", body1::kHoldsCharm, body1::kHoldsCharm, 0, 0}},
                  .looks = {{body1::kStands, figure(1, "")},
                            {body1::kFlinches, figure(1, "flinches", {}, badge::kDizzy)},
                            {body1::kHoldsCharm, figure(1, "holds a\nblue charm", inHand(items::kCharm), badge::kHappy)},
                            // the second charm is the player's: figure 1 keeps its own
                            {body1::kGaveSecond,
                             figure(1, "gave you\na second one", inHand(items::kCharm), badge::kHappy)}}});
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
                  .frames = body2::kGaveCharm,
                  .looks = {{body2::kStands, figure(2, "")},
                            {body2::kHoldsCharm, figure(2, "a charm\nfor you", inHand(items::kCharm), badge::kHappy)},
                            {body2::kGaveCharm, figure(2, "gave you\nits charm", {}, badge::kHappy)}}});
    registry.add({.name = "st25n3mc",
                  .placements = {{"hMc", "st25slot3mc", 1, 1, 0, 0}},
                  .looks = {{1, kFigures[2].look({.rect = {0, kBodyY, kBodyW, kBodyH}, .fill = kBodyFill, .fontSize = 14})}}});

    // --- the box -------------------------------------------------------------------
    addDrawn<kYBox, boxLook>(registry, {.name = "st25yboxmc",
                                        .frames = box::kNoteInside,
                                        .placements = {{"", "st25hasamigetmc", box::kOpen, box::kOpen, 0, 0}}});
    add<kHasamiGet>(registry, {.name = "st25hasamigetmc", .looks = coming(items::kScissors)});

    // --- the doll ------------------------------------------------------------------
    const rt::Rect dollRect{0, 0, kDollW, kDollBodyY + kDollBodyH};
    const rt::Rect words{0, kDollCutH + 10, kDollW, 60};  // between the string and the doll
    const float mid = kDollBodyY + 50;
    auto dollLook = [&](rt::Color fill, std::string state, rt::Glyphs more = {}, std::string mark = {}) {
        return kDollThing.look({.rect = dollRect, .fill = fill, .caption = std::move(state), .picture = std::move(more),
                                .badge = std::move(mark), .fontSize = 18});
    };
    add<kDoll>(registry,
               {.name = "st25dollmc",
                .frames = doll::kCharmHung,
                .placements = {{"hMc", "st25dollcutareamc", doll::kHanging, doll::kCharmHung, 0, 0},
                               {"h2Mc", "st25dollbodyareamc", doll::kHanging, doll::kCharmHung, 0, kDollBodyY},
                               {"", "st25fail27mc", doll::kLaughs, doll::kLaughs, 0, words.y},
                               {"", "st25dollstep3mc", doll::kCutDown, doll::kCutDown, 0, words.y},
                               {"", "st25dollgetmc", doll::kToTake, doll::kToTake, 30, mid}},
                .looks = {{doll::kHanging, dollLook(kDollFill, "hung by\na string")},
                          {doll::kLaughs, dollLook(kFailFill, "laughs\nat you!",
                                                   {{.emoji = "🤣", .cx = 0.8f, .cy = 0.7f, .size = 0.3f}})},
                          {doll::kCutDown, dollLook(kDollFill, "cut down", {}, badge::kBusy)},
                          // the doll's own giver offers it here, then says it was taken
                          {doll::kToTake, card(dollRect, kDollFill, "", false)},
                          {doll::kCharmHung,
                           rt::Thing{items::kCharm.caption, rt::placed(items::kCharm.glyphs, 0.5f, 0.8f, 0.4f)}
                               .look({.rect = dollRect, .fill = kDollFill, .caption = "hung where\nthe doll was",
                                      .fontSize = 18})}}});
    addDrawnThing<&drawDollString>(registry, {.name = "st25dollcutareamc"});
    addHitArea(registry, "st25dollbodyareamc", {0, 0, kDollW, kDollBodyH});
    add<kFail27>(registry, {.name = "st25fail27mc", .looks = {{1, common::said({0, 0, kDollW, words.h}, "\"Wahaha!\"")}}});
    add<kDollStep3>(registry, {.name = "st25dollstep3mc", .looks = {{1, note({0, 0, kDollW, words.h}, "snip...")}}});
    // The doll, small here: its name and the tap badge; then that it was taken.
    auto dollFaces = giverLooks({0, 0, 100, 80}, items::kDoll, kGiverFill, 13);
    dollFaces[giver::kOffers] = items::kDoll.thing().look({.rect = {0, 0, 100, 80}, .fill = kGiverFill, .badge = badge::kTap,
                                              .fontSize = 14,
                                              .hit = true});
    add<kDollGet>(registry, {.name = "st25dollgetmc", .looks = std::move(dollFaces)});

    // --- dBox ----------------------------------------------------------------------
    const rt::Rect dbox{0, 0, kDBoxSize, kDBoxSize};
    const rt::Rect above{0, -56, kDBoxSize, 50};  // over the box, clear of its caption
    addDrawn<kDBox, lastBoxLook>(registry, {.name = "st25dboxmc",
                                            .placements = {{"", "st25fail27bmc", lastBox::kLaughs, lastBox::kLaughs, 0, 0},
                                                           {"", "st25dboxstep3mc", lastBox::kDollIn, lastBox::kDollIn, 0, 0},
                                                           {"", "clearcuemc", lastBox::kOpen, lastBox::kOpen, 0, 0},
                                                           {"hMc", "st25dboxareamc", lastBox::kEmpty, lastBox::kOpen, 0, 0}}});
    addHitArea(registry, "st25dboxareamc", dbox);
    add<kDBoxStep3>(registry, {.name = "st25dboxstep3mc", .looks = {{1, note(above, "settling...")}}});
    add<kFail27b>(registry, {.name = "st25fail27bmc", .looks = {{1, common::said(above, "\"Ha ha! Too soon!\"")}}});

    // --- the trap ------------------------------------------------------------------
    const rt::Rect trapRect{0, 0, kTrapSize, kTrapSize};
    add<kTrap>(registry, {.name = "st25trapmc",
                          .placements = {{"", "st25fail26bmc", trap::kSprung, trap::kSprung, 0, kTrapSize + 5}},
                          .looks = {{trap::kSet, kTrapThing.look({.rect = trapRect, .fill = kTrapFill,
                                                                  .caption = "do not touch", .badge = badge::kNo,
                                                                  .fontSize = 14, .hit = true})},
                                    {trap::kSprung,
                                     kTrapThing.look({.rect = trapRect, .fill = kFailFill, .caption = "sprung",
                                                      .picture = {{.emoji = "💥", .cx = 0.75f, .cy = 0.3f, .size = 0.5f}},
                                                      .fontSize = 14})}}});
    add<kFail26b>(registry, {.name = "st25fail26bmc", .looks = {{1, note({0, 0, kTrapSize, 50}, "snap!", kFailFill)}}});
}

}  // namespace stages::st25
