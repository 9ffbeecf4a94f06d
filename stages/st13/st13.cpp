#include "stages/st13/st13.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st13 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Objects by kind
// =================================================================================

// `dBox`, Mum: frame 1 holds the two givers; frame 2 ends play (she was poked again);
// the second girl on Dad's shoulders shows frame 3, where her hand answers; frame 4 is
// the success.
const ArmedTargetParams kMum{.armFrame = 3, .endFrame = 4, .area = "hMc", .endsPlayAt = {2}};
// The failure picture is the one stage 10 ends on: somebody poked who did not want it.
const FailClipParams kFail{.last = 30, .picture = 11};

// Each girl is given by a touch on her; the arm she leaves empty then listens again, and
// that second touch sends Mum to frame 2.
const ItemName kBig{"anemc", 98, "big sister"};
const ItemName kLittle{"imomc", 97, "little sister"};
const TouchGiverParams kBigGet{.item = kBig.cls, .picture = kBig.picture, .staysLive = true};
const TouchGiverParams kLittleGet{.item = kLittle.cls, .picture = kLittle.picture, .staysLive = true};

// =================================================================================
// Items: both go onto Dad's shoulders, in either order
// =================================================================================

namespace {

// The girl who finds the other already there makes Dad show both and readies Mum;
// otherwise Dad shows her alone and her flag is set.
framework::ItemRulesOf<Scene> girl(bool Scene::*own, bool Scene::*other, int aloneFrame) {
    return {.targets = {{"kata.hMc"}},
            .blocks = {{0, {}, [=](Scene& s, framework::Item& item) {
                            if (s.*other) {
                                s.show("kata", 4);
                                s.show("dBox", 3);
                            } else {
                                s.show("kata", aloneFrame);
                                s.*own = true;
                            }
                            item.use();
                        }}}};
}

}  // namespace

const framework::ItemRulesOf<Scene> kBigRules = girl(&Scene::aflag, &Scene::bflag, 2);
const framework::ItemRulesOf<Scene> kLittleRules = girl(&Scene::bflag, &Scene::aflag, 3);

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

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    addScene<Scene>(registry, {.name = "st13bgmc",
                               .placements = {{"dBox", "st13dboxmc", 1, 2, kMumX, kMumY},
                                              {"kata", "st13katamc", 1, 2, kDadX, kDadY}},
                               .ground = 0xf1e8dcff});

    // --- Mum and the two girls -----------------------------------------------------------
    const rt::Rect head{0, 0, kMumW, kMumHeadH};
    add<kMum>(registry, {.name = "st13dboxmc",
                         .placements = {{"", "st13anegetmc", 1, 1, kBigArmX, kArmY},
                                        {"", "st13imogetmc", 1, 1, kLittleArmX, kArmY},
                                        {"", "st13failmc", 2, 2, 0, kArmY},
                                        {"hMc", "st13handmc", 3, 4, kHandX, kArmY},
                                        {"", "clearcuemc", 4, 4, kHandX - 20, kArmY + kArmH + 90}},
                         .looks = {{1, art::card(head, kPersonFill, "Mum", false)},
                                   {2, art::card(head, kUpsetFill, "Mum (annoyed)", false)},
                                   {3, art::card(head, kDoneFill, "Mum (ready\nto go out)", false)},
                                   {4, art::card(head, kDoneFill, "Mum\n(off for a walk!)", false)}}});
    // A girl in Mum's arm is offered; once taken, the arm is left empty.
    const rt::Rect arm{0, 0, kArmW, kArmH};
    auto armLooks = [&](const ItemName& girl) {
        return std::map<int, rt::Look>{{1, offered(arm, girl, kGiverFill, 20)},
                                       {2, art::card(arm, kTakenFill, "Mum's arm\n(empty)", true, 20)}};
    };
    add<kBigGet>(registry, {.name = "st13anegetmc", .looks = armLooks(kBig)});
    add<kLittleGet>(registry, {.name = "st13imogetmc", .looks = armLooks(kLittle)});
    add<kFail>(registry, {.name = "st13failmc",
                          .looks = {{1, said({0, 0, kMumW, 70}, "\"Stop poking me!\"", 20)}}});
    registry.add({.name = "st13handmc",
                  .looks = {{1, art::card({0, 0, kHandW, kArmH}, kSkin, "Mum's hand\n(tap to go)", true, 20)}}});

    // --- Dad -------------------------------------------------------------------------------
    const rt::Rect dad{0, 0, kDadW, kDadH};
    registry.add({.name = "st13katamc",
                  .frames = 4,
                  .placements = {{"hMc", "st13shouldersmc", 1, 4, kShouldersX, 0}},
                  .looks = {{1, art::card(dad, kPersonFill, "Dad\n(shoulders free)", false)},
                            {2, art::card(dad, kPersonFill, "Dad\n(big sister on\nhis shoulders)", false, 20)},
                            {3, art::card(dad, kPersonFill, "Dad\n(little sister\non his shoulders)", false, 20)},
                            {4, art::card(dad, kDoneFill, "Dad\n(both girls on\nhis shoulders)", false, 20)}}});
    registry.add({.name = "st13shouldersmc",
                  .looks = {{1, art::card({0, 0, kShouldersW, kShouldersH}, kSkin, "shoulders", false, 20)}}});

    addItem<Scene, kBigRules>(registry, content, kBig);
    addItem<Scene, kLittleRules>(registry, content, kLittle);
}

}  // namespace stages::st13
