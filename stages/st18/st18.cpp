#include "stages/st18/st18.h"

#include "framework/art.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st18 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Scene and its touch rule
// =================================================================================

// The door: safe once the dance has ended, else auntie catches the player.
void Scene::dBoxTouchEnd() {
    show("dBox", aflag ? 3 : 2);
    Reset();
}

// =================================================================================
// Objects by kind
// =================================================================================

// The dance starts once, at the later of two events: the touch on the man and the end
// of the radio's clip. Whichever comes second sends the man to frame 3.
const OpenerParams kIke{.area = "hMc",
                        .flag = sets(&Scene::ikeflag),
                        .openedFrame = [](Kind& k) { return holds(&Scene::dkflag)(k) ? 3 : 2; }};
const StepClipParams kIkeStep3{.last = 60,
                               .hidesArrows = true,
                               .actions = {{30, sceneTo("oba", 3)}},
                               .end = both(sets(&Scene::aflag), sceneTo("oba", 4))};

const OpenerParams kDk{.area = "hMc"};
const StepClipParams kDkStep2{.last = 30,
                              .end = both(sets(&Scene::dkflag), either(holds(&Scene::ikeflag), sceneTo("ike", 3)))};

const FailClipParams kFail18{.last = 30, .picture = 18, .sounds = {{12, "donSE"}}};

namespace {

constexpr rt::Color kRadio = 0xbfd9c8ff;

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    addScene<Scene>(registry, {.name = "st18bgmc",
                               .placements = {{"ike", "st18ikemc", 1, 2, kManX, kManY},
                                              {"", "st18dkmc", 1, 2, kRadioX, kRadioY},
                                              {"oba", "st18obamc", 1, 2, kAuntieX, kAuntieY},
                                              {"dBox", "st18dboxmc", 1, 2, kDoorX, kDoorY}},
                               .ground = 0xeae3f2ff},
                    {.touchPoints = true, .targets = {{"dBox", &Scene::dBoxTouchEnd}}});

    // --- the handsome man -------------------------------------------------------
    const rt::Rect man{0, 0, kManW, kManH};
    const rt::Rect bubble{0, kManH - 70, kManW, 60};
    add<kIke>(registry, {.name = "st18ikemc",
                         .frames = 3,
                         .placements = {{"hMc", "st18ikehmc", 1, 3, 0, 0}, {"", "st18ikestep3mc", 3, 3, 0, 0}},
                         .looks = {{1, art::card(man, kPersonFill, "handsome man\n(loves to\ndance)", false)},
                                   {2, art::card(man, kPersonFill, "handsome man\n(waiting\nfor music)", false)},
                                   {3, art::card(man, kDoneFill, "handsome man\n(dancing\nwith auntie)", false)}}});
    addHitArea(registry, "st18ikehmc", man);
    add<kIkeStep3>(registry, {.name = "st18ikestep3mc",
                              .looks = {{1, art::card(bubble, kBusyFill, "\"May I have\nthis dance?\"", false, 18)},
                                        {30, art::card(bubble, kBusyFill, "dancing...", false, 18)},
                                        {60, art::nothing()}}});

    // --- the radio --------------------------------------------------------------
    const rt::Rect radio{0, 0, kRadioSize, kRadioSize};
    const rt::Rect tune{0, kRadioSize - 60, kRadioSize, 50};
    add<kDk>(registry, {.name = "st18dkmc",
                        .placements = {{"hMc", "st18dkhmc", 1, 2, 0, 0}, {"", "st18dkstep2mc", 2, 2, 0, 0}},
                        .looks = {{1, art::card(radio, kRadio, "radio (off)", false)},
                                  {2, art::card(radio, kRadio, "radio (on)", false)}}});
    addHitArea(registry, "st18dkhmc", radio);
    add<kDkStep2>(registry, {.name = "st18dkstep2mc",
                             .looks = {{1, art::card(tune, kBusyFill, "tuning in...", false, 18)},
                                       {30, art::card(tune, kDoneFill, "music playing", false, 18)}}});

    // --- auntie and the door ----------------------------------------------------
    const rt::Rect auntie{0, 0, kAuntieW, kAuntieH};
    registry.add({.name = "st18obamc",
                  .frames = 4,
                  .looks = {{1, art::card(auntie, kPersonFill, "auntie\n(watching\nthe door)", false)},
                            {3, art::card(auntie, kBusyFill, "auntie\n(dancing)", false)},
                            {4, art::card(auntie, kDoneFill, "auntie\n(dancing, far\nfrom the door)", false)}}});

    const rt::Rect door{0, 0, kDoorW, kDoorH};
    const rt::Rect shout{0, kDoorH - 80, kDoorW, 70};
    registry.add({.name = "st18dboxmc",
                  .frames = 3,
                  .placements = {{"", "st18fail18mc", 2, 2, 0, 0}, {"", "clearcuemc", 3, 3, 0, 0}},
                  .looks = {{1, art::card(door, kWoodFill, "door\n(the way out)")},
                            {2, art::card(door, kFailFill, "door", true)},
                            {3, art::card(door, kDoneFill, "door (open)\nyou slipped out!", true)}}});
    add<kFail18>(registry, {.name = "st18fail18mc",
                            .looks = {{1, art::card(shout, kFailFill, "\"And where are\nYOU going?\"", false, 18)}}});

    // What the game-over panel and the hint panel say for this stage.
    content.failurePictures = {{18, {.caption = "Auntie caught\nyou at\nthe door"}}};
    content.hintPages = {
        "Auntie never takes her\neyes off the door.\nCould someone keep\nher busy?",
        "The handsome man\nloves to dance,\nbut he needs music.",
        "Turn the radio on and\ntap the handsome man,\nin either order. Wait\nuntil auntie has danced\n"
        "away from the door,\nthen tap the door.",
    };
}

}  // namespace stages::st18
