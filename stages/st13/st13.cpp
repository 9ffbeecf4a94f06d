#include "stages/st13/st13.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st13 {

using namespace stages::common;

// =================================================================================
// Objects by kind
// =================================================================================

// Mum's frames: holding the girls, annoyed at being poked again, ready to go out, and
// off for the walk.
namespace mum {
enum Frame : int { kHoldsTheGirls = 1, kAnnoyed = 2, kReady = 3, kOffForAWalk = 4 };
}
// Each of Mum's arms: holding its girl, then empty, where another poke ends the stage.
namespace arm {
enum Frame : int { kHoldsAGirl = 1, kEmpty = 2 };
}
// Dad's frames, and his shoulders': who rides on them.
namespace dad {
enum Frame : int { kShouldersFree = 1, kBigSisterUp = 2, kLittleSisterUp = 3, kBothUp = 4 };
}

// `dBox`, Mum: she holds the two givers; annoyed ends play (she was poked again); the
// second girl on Dad's shoulders makes her ready, where her hand answers; off for a walk
// is the success.
const ArmedTargetParams kMum{.armFrame = mum::kReady, .endFrame = mum::kOffForAWalk, .area = "hMc",
                             .endsPlayAt = {mum::kAnnoyed}};
// The failure picture is the one stage 10 ends on: somebody poked who did not want it.
const FailClipParams kFail{.last = 30, .picture = 11};

// Each girl is given by a touch on her; the arm she leaves empty then listens again, and
// that second touch annoys Mum.
const ItemName kBig{"anemc", 98, "big sister", {{.emoji = "👧", .size = 0.9f}}};
const ItemName kLittle{"imomc", 97, "little sister", {{.emoji = "👶", .size = 0.85f}}};
const TouchGiverParams kBigGet{.item = kBig.cls, .windowFrame = kBig.windowFrame, .staysLive = true};
const TouchGiverParams kLittleGet{.item = kLittle.cls, .windowFrame = kLittle.windowFrame, .staysLive = true};

// =================================================================================
// Items: both go onto Dad's shoulders, in either order
// =================================================================================

namespace {

// The girl who finds the other already there makes Dad show both and readies Mum;
// otherwise Dad shows her alone and her flag is set.
framework::ItemRulesOf<Scene> girl(bool Scene::*own, bool Scene::*other, dad::Frame aloneFrame) {
    return {.targets = {{"kata.hMc"}},
            .blocks = {{0, {}, [=](Scene& s, framework::Item& item) {
                            if (s.*other) {
                                s.show("kata", dad::kBothUp);
                                s.show("dBox", mum::kReady);
                            } else {
                                s.show("kata", aloneFrame);
                                s.*own = true;
                            }
                            item.use();
                        }}}};
}

}  // namespace

const framework::ItemRulesOf<Scene> kBigRules = girl(&Scene::aflag, &Scene::bflag, dad::kBigSisterUp);
const framework::ItemRulesOf<Scene> kLittleRules = girl(&Scene::bflag, &Scene::aflag, dad::kLittleSisterUp);

// =================================================================================
// Content and art
// =================================================================================

namespace {

void fillContent(framework::StageContent& content) {
    // Picture 11 is captioned with stage 10, in words true of both.
    content.hintPages = {
        "Dad has free shoulders, and\nthe girls would love a ride.\nBut Mum hates being poked.",
        "Take each girl from Mum\nonce, and only once.",
        "Tap the big sister and the\nlittle sister once each and\nput both on Dad's shoulders,\nin either order. Then take\nMum's hand. Never tap\nMum's empty arm.",
    };
}

constexpr rt::Color kSkin = 0xf5d2a8ff;
// An arm left empty is a trap: it warns in the colours of a warning sign.
constexpr rt::Color kWarnFill = 0xffd27aff;
const std::string kWarn = "⚠️";

const rt::Thing kMumArt{"Mum", {{.emoji = "👩", .size = 0.95f}}};
const rt::Thing kEmptyArm{"Mum's arm",
                          {{.emoji = "🫲", .cx = 0.32f, .cy = 0.6f, .size = 0.7f},
                           {.emoji = kWarn, .cx = 0.72f, .cy = 0.4f, .size = 0.6f}}};
const rt::Thing kHand{"Mum's hand", {{.emoji = "🫱", .size = 0.85f}}};
const rt::Thing kDad{"Dad", {{.emoji = "👨", .cx = 0.5f, .cy = 0.6f, .size = 0.7f}}};
// The family's dog, who only waits to be taken along.
const rt::Thing kDog{"dog", {{.emoji = "🐕", .size = 0.85f}}};

// The girls Dad carries, drawn on his shoulders.
const rt::Glyph kOnLeft{.cx = 0.3f, .cy = 0.5f, .size = 0.95f};
const rt::Glyph kOnRight{.cx = 0.7f, .cy = 0.5f, .size = 0.95f};
rt::Glyph riding(const ItemName& girl, rt::Glyph where) {
    where.emoji = girl.firstEmoji();
    return where;
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    addScene<Scene>(registry, {.name = "st13bgmc",
                               .placements = {{"dBox", "st13dboxmc", 1, 2, kMumX, kMumY},
                                              {"kata", "st13katamc", 1, 2, kDadX, kDadY},
                                              {"dog", "st13dogmc", 1, 2, kDogX, kDogY}},
                               .ground = 0xf1e8dcff});

    // --- Mum and the two girls -----------------------------------------------------------
    const rt::Rect head{0, 0, kMumW, kMumHeadH};
    add<kMum>(registry, {.name = "st13dboxmc",
                         .placements = {{"", "st13anegetmc", mum::kHoldsTheGirls, mum::kHoldsTheGirls, kBigArmX,
                                         kArmY},
                                        {"", "st13imogetmc", mum::kHoldsTheGirls, mum::kHoldsTheGirls, kLittleArmX,
                                         kArmY},
                                        {"", "st13failmc", mum::kAnnoyed, mum::kAnnoyed, 0, kArmY},
                                        {"hMc", "st13handmc", mum::kReady, mum::kOffForAWalk, kHandX, kArmY},
                                        {"", "clearcuemc", mum::kOffForAWalk, mum::kOffForAWalk, kCueX, kCueY}},
                         .looks = {{mum::kHoldsTheGirls, kMumArt.look({.rect = head, .fill = kPersonFill, .caption = "hates being poked"})},
                                   {mum::kAnnoyed, kMumArt.look({.rect = head, .fill = kUpsetFill, .caption = "annoyed",
                                                  .badge = badge::kAngry})},
                                   {mum::kReady, kMumArt.look({.rect = head, .fill = kDoneFill, .caption = "ready to go out"})},
                                   {mum::kOffForAWalk, kMumArt.look({.rect = head, .fill = kDoneFill, .caption = "off for a walk!",
                                                  .badge = badge::kHappy})}}});
    // A girl in Mum's arm is offered; once taken, the arm is left empty, and says that
    // another poke there ends the stage.
    const rt::Rect armRect{0, 0, kArmW, kArmH};
    auto armLooks = [&](const ItemName& girl) {
        return std::map<int, rt::Look>{
            {arm::kHoldsAGirl, offered(armRect, girl, kGiverFill, 16)},
            {arm::kEmpty, kEmptyArm.look({.rect = armRect, .fill = kWarnFill, .caption = "don't poke!", .fontSize = 16,
                                          .hit = true})}};
    };
    add<kBigGet>(registry, {.name = "st13anegetmc", .looks = armLooks(kBig)});
    add<kLittleGet>(registry, {.name = "st13imogetmc", .looks = armLooks(kLittle)});
    add<kFail>(registry, {.name = "st13failmc",
                          .looks = {{1, said({0, 0, kMumW, 70}, "\"Stop poking me!\"", 20)}}});
    registry.add({.name = "st13handmc",
                  .looks = {{1, kHand.look({.rect = {0, 0, kHandW, kArmH}, .fill = kSkin, .caption = "tap to go",
                                            .badge = badge::kTap, .fontSize = 18, .hit = true})}}});

    // --- Dad -------------------------------------------------------------------------------
    // His shoulders are the girls' one target: a see-through band over the top of him,
    // so that the girls he carries show through it.
    const rt::Rect dad{0, 0, kDadW, kDadH};
    auto dadLook = [&](rt::Color fill, const std::string& state) {
        return kDad.look({.rect = dad, .fill = fill, .caption = state});
    };
    registry.add({.name = "st13katamc",
                  .frames = dad::kBothUp,
                  .placements = {{"hMc", "st13shouldersmc", dad::kShouldersFree, dad::kBothUp, kShouldersX, 0}},
                  .looks = {{dad::kShouldersFree, dadLook(kPersonFill, "shoulders free")},
                            {dad::kBigSisterUp, dadLook(kPersonFill, "big sister up")},
                            {dad::kLittleSisterUp, dadLook(kPersonFill, "little sister up")},
                            {dad::kBothUp, dadLook(kDoneFill, "both girls up")}}});
    const rt::Rect band{0, 0, kShouldersW, kShouldersH};
    auto carrying = [&](rt::Glyphs riders) {
        return rt::look({.rect = band, .fill = 0xf5d2a860, .picture = std::move(riders)});
    };
    // Dad's shoulders show whoever rides on them: their look follows Dad's frame.
    addFollowing(registry,
        {.name = "st13shouldersmc",
         .looks = {{dad::kShouldersFree,
                    rt::look({.rect = band, .fill = 0xf5d2a860, .caption = "his shoulders", .fontSize = 18})},
                   {dad::kBigSisterUp, carrying({riding(kBig, kOnLeft)})},
                   {dad::kLittleSisterUp, carrying({riding(kLittle, kOnRight)})},
                   {dad::kBothUp, carrying({riding(kBig, kOnLeft), riding(kLittle, kOnRight)})}}});

    // --- scenery ----------------------------------------------------------------------------
    registry.add({.name = "st13dogmc",
                  .looks = {{1, kDog.look({.rect = {0, 0, kDogW, kDogH}, .fill = 0xd9d2c5ff,
                                           .caption = "waiting\nfor the walk", .fontSize = 18})}}});

    addItem<Scene, kBigRules>(registry, content, kBig);
    addItem<Scene, kLittleRules>(registry, content, kLittle);
}

}  // namespace stages::st13
