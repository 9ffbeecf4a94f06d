/*
 * Runs a stage as a chain of small timed clips that report to each other through three flags on
 * the Scene. A touch on the man or the radio moves that object to a frame that holds a step clip,
 * and the step clip's last frame records the progress. The man's dance clip drives auntie's frames
 * and at its end sets `aflag`, the one flag that the door's touch rule and its drawing read. The
 * parameter objects in the upper half hold this behaviour; registerClasses ties them to class
 * names, positions and pictures. Frame numbers, instance names and clip lengths therefore have to
 * agree between the two halves.
 */
#include "stages/st18/st18.h"

#include "framework/art.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st18 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// What each object's frames mean
// =================================================================================

// The handsome man: asked for nothing yet, asked but waiting for music, or dancing.
namespace man {
// Entering kDancing is what starts the dance: the step clip st18ikestep3mc is placed on that frame
// alone.
enum Frame : int { kLovesToDance = 1, kWantsMusic = 2, kDancing = 3 };
}
// The radio: off, or turned on.
namespace radio {
enum Frame : int { kOff = 1, kOn = 2 };
}
// Auntie: guarding the door, dancing with the man, or danced far from the door.
namespace auntie {
// Nothing here sends auntie to frame 2 and she has no look keyed to it, so the numbering goes from
// 1 to 3. The dance clip moves her to 3 and then to 4.
enum Frame : int { kGuarding = 1, kDancing = 3, kAway = 4 };
}
// The door: shut, caught at it by auntie, or out through it.
namespace door {
// The two outcomes carry their own ending: frame 2 holds the fail clip and frame 3 the clear cue,
// so choosing the frame chooses how the stage ends.
enum Frame : int { kShut = 1, kCaught = 2, kOut = 3 };
}

// =================================================================================
// Scene and its touch rule
// =================================================================================

// The door: safe once the dance has ended, else auntie catches the player.
void Scene::dBoxTouchEnd() {
    // `aflag` turns true at frame 60 of the dance clip, not when auntie starts to dance. A touch
    // at frame 45, with auntie already on her dancing frame, still gives kCaught.
    show("dBox", aflag ? door::kOut : door::kCaught);
    Reset();
}

// =================================================================================
// Objects by kind
// =================================================================================

// The dance starts once, at the later of two events: the touch on the man and the end
// of the radio's clip. Whichever comes second sends the man to frame 3.
const OpenerParams kIke{.area = "hMc",
                        .flag = sets(&Scene::ikeflag),
                        .openedFrame = [](Kind& k) -> int {
                            // Tests `dkflag`, which is set when the radio's clip ends, not when
                            // the radio is touched. If the radio is touched and the man 10 frames
                            // later, the 30-frame clip is still running and he goes to
                            // kWantsMusic; once it has ended, the same touch takes him straight to
                            // kDancing.
                            return holds(&Scene::dkflag)(k) ? man::kDancing : man::kWantsMusic;
                        }};
// Frames 1 to 29 are the invitation, auntie joins at 30, and at 60 the door is released and she
// moves away. Setting `aflag` in the same step as kAway keeps the picture of auntie far from the
// door in line with the rule that lets the player out. Moving it to frame 30 would open the door
// while she is still beside it.
const StepClipParams kIkeStep3{.last = 60,
                               .hidesArrows = true,
                               .actions = {{30, sceneTo("oba", auntie::kDancing)}},
                               .end = both(sets(&Scene::aflag), sceneTo("oba", auntie::kAway))};

// Unlike the man, the radio names no flag for its touch: what counts is that the music plays, and
// its step clip records that.
const OpenerParams kDk{.area = "hMc"};
// `dkflag` waits for frame 30, the same frame at which the card changes from "tuning in..." to
// "music playing".
const StepClipParams kDkStep2{.last = 30,
                              .end = both(sets(&Scene::dkflag), either(holds(&Scene::ikeflag), sceneTo("ike", man::kDancing)))};

// The picture number is the key under which registerClasses stores this stage's entry in
// `content.failurePictures`, so the two must change together.
const FailClipParams kFail18{.last = 30, .picture = 18, .sounds = {{12, "donSE"}}};

namespace {

constexpr rt::Color kRadio = 0xbfd9c8ff;

const rt::Thing kMan{"handsome man", {{.emoji = "🤵", .cy = 0.45f, .size = 0.8f}}};
const rt::Thing kRadioSet{"radio", {{.emoji = "📻", .cy = 0.55f, .size = 0.75f}}};
const rt::Thing kAuntie{"auntie", {{.emoji = "👵", .cy = 0.45f, .size = 0.8f}}};
const rt::Thing kDoor{"door", {{.emoji = "🚪", .cy = 0.5f, .size = 0.8f}}};
const rt::Thing kSofa{"sofa", {{.emoji = "🛋️", .cx = 0.45f, .cy = 0.55f, .size = 0.8f},
                               {.emoji = "🪴", .cx = 0.88f, .cy = 0.55f, .size = 0.4f}}};

// Sits at the top left of auntie's card because kPartner takes the lower right.
const rt::Glyph kMusic{.emoji = "🎶", .cx = 0.18f, .cy = 0.15f, .size = 0.35f};
// Music notes in a corner of the dancing man and of the radio that plays.
const rt::Glyph kManMusic{.emoji = "🎶", .cx = 0.82f, .cy = 0.78f, .size = 0.3f};
const rt::Glyph kRadioMusic{.emoji = "🎶", .cx = 0.85f, .cy = 0.4f, .size = 0.3f};
// Auntie's partner, small at her side while they dance.
const rt::Glyph kPartner{.emoji = "🤵", .cx = 0.8f, .cy = 0.72f, .size = 0.4f};
// Shared by auntie's card and the shut door, so that the same eyes link the danger to the one who
// causes it.
const std::string kWatching = "👀";

// The shut door says whether auntie still watches it: while she does, a touch gets you
// caught.
rt::Look drawDoor(const rt::Clip& clip) {
    const auto* s = clip.ancestor<Scene>();
    // Only the shut door depends on the scene's state. The other frames, and a clip with no Scene
    // above it, use the look registered for the frame; the result is dereferenced, so each door
    // frame needs a registered look. Past this line `s` is not null.
    if (clip.currentFrame() != door::kShut || !s) return *clip.def().lookAt(clip.currentFrame());
    const rt::Rect r{0, 0, layout::kDoorW, layout::kDoorH};
    // Follows `aflag` rather than auntie's frame, so the caption changes exactly when the outcome
    // of a touch does. Both looks keep `.hit` on, since a touch on the watched door has to
    // register for the player to be caught.
    return s->aflag ? kDoor.look({.rect = r, .fill = kWoodFill, .caption = "the way out", .badge = badge::kTap,
                                  .hit = true})
                    : kDoor.look({.rect = r, .fill = kWoodFill, .caption = "auntie watches it", .badge = kWatching,
                                  .fontSize = 18, .hit = true});
}

}  // namespace

// The parameter objects and drawDoor are passed as template arguments, which needs objects with
// static storage: they cannot become locals of this function.
void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    // Objects that other code reaches by name get an instance name: "ike" and "oba" for sceneTo,
    // "dBox" for show and the touch target. Renaming one here means renaming it there too. The
    // radio and the sofa are addressed by nobody and stay unnamed.
    addScene<Scene>(registry, {.name = "st18bgmc",
                               .placements = {{"ike", "st18ikemc", 1, 2, kManX, kManY},
                                              {"", "st18dkmc", 1, 2, kRadioX, kRadioY},
                                              {"oba", "st18obamc", 1, 2, kAuntieX, kAuntieY},
                                              {"dBox", "st18dboxmc", 1, 2, kDoorX, kDoorY},
                                              {"", "st18sofamc", 1, 2, kSofaX, kSofaY}},
                               .ground = 0xeae3f2ff},
                    {.touchPoints = true, .targets = {{"dBox", &Scene::dBoxTouchEnd}}});

    // --- the handsome man -------------------------------------------------------
    const rt::Rect manCard{0, 0, kManW, kManH};
    // Placed 6 to the right of the man's card: scene x 120 + 186 = 306 to 442, which stays inside
    // view 1, whose edge is at 514.
    const rt::Rect bubble{0, 0, kAskW, kAskH};
    // "hMc" has to match the area named in kIke, and it spans all three frames.
    add<kIke>(registry, {.name = "st18ikemc",
                         .frames = 3,
                         .placements = {{"hMc", "st18ikehmc", man::kLovesToDance, man::kDancing, 0, 0},
                                        {"", "st18ikestep3mc", man::kDancing, man::kDancing, kAskX, kAskY}},
                         .looks = {{man::kLovesToDance, kMan.look({.rect = manCard, .fill = kPersonFill,
                                                                   .caption = "loves to dance", .badge = badge::kTap,
                                                                   .fontSize = 18})},
                                   {man::kWantsMusic, kMan.look({.rect = manCard, .fill = kPersonFill,
                                                                 .caption = "wants music", .badge = badge::kBusy,
                                                                 .fontSize = 18})},
                                   {man::kDancing, kMan.look({.rect = manCard, .fill = kDoneFill, .caption = "dancing",
                                                              .picture = {kManMusic}, .badge = badge::kHappy,
                                                              .fontSize = 18})}}});
    addHitArea(registry, "st18ikehmc", manCard);
    // The looks are keyed to the moments in kIkeStep3: the words change at 30 as auntie joins, and
    // the card goes blank at 60 as the dance ends.
    add<kIkeStep3>(registry, {.name = "st18ikestep3mc",
                              .looks = {{1, art::card(bubble, kBusyFill, "\"May I have\nthis dance?\"", false, 18)},
                                        {30, art::card(bubble, kBusyFill, "dancing...", false, 18)},
                                        {60, art::nothing()}}});

    // --- the radio --------------------------------------------------------------
    const rt::Rect radioCard{0, 0, kRadioSize, kRadioSize};
    const rt::Rect tune{0, 0, kTuneW, kTuneH};
    add<kDk>(registry, {.name = "st18dkmc",
                        .placements = {{"hMc", "st18dkhmc", radio::kOff, radio::kOn, 0, 0},
                                       {"", "st18dkstep2mc", radio::kOn, radio::kOn, kTuneX, kTuneY}},
                        .looks = {{radio::kOff, kRadioSet.look({.rect = radioCard, .fill = kRadio, .caption = "off",
                                                                .badge = badge::kTap})},
                                  {radio::kOn, kRadioSet.look({.rect = radioCard, .fill = kRadio, .caption = "on",
                                                               .picture = {kRadioMusic}})}}});
    addHitArea(registry, "st18dkhmc", radioCard);
    add<kDkStep2>(registry, {.name = "st18dkstep2mc",
                             .looks = {{1, art::card(tune, kBusyFill, "tuning in...", false, 18)},
                                       {30, art::card(tune, kDoneFill, "music playing", false, 18)}}});

    // --- auntie and the door ----------------------------------------------------
    const rt::Rect auntieCard{0, 0, kAuntieW, kAuntieH};
    // Auntie has no behaviour of her own and no touch area; her frame changes come from the man's
    // dance clip.
    registry.add({.name = "st18obamc",
                  .frames = 4,
                  .looks = {{auntie::kGuarding, kAuntie.look({.rect = auntieCard, .fill = kPersonFill,
                                                              .caption = "guarding the door", .badge = kWatching,
                                                              .fontSize = 18})},
                            {auntie::kDancing, kAuntie.look({.rect = auntieCard, .fill = kBusyFill, .caption = "dancing",
                                                             .picture = {kMusic, kPartner}, .fontSize = 18})},
                            {auntie::kAway, kAuntie.look({.rect = auntieCard, .fill = kDoneFill,
                                                          .caption = "far from the door", .picture = {kMusic, kPartner},
                                                          .badge = badge::kHappy, .fontSize = 18})}}});

    // Only the shut door takes a touch: caught or out, play has ended.
    const rt::Rect doorCard{0, 0, kDoorW, kDoorH};
    const rt::Rect shout{0, 0, kShoutW, kShoutH};
    // The looks for kCaught and kOut leave `.hit` off, which ends the door's part in play. The
    // kShut look here is the fallback that drawDoor uses when it finds no Scene.
    addDrawnThing<&drawDoor>(
        registry,
        {.name = "st18dboxmc",
         .frames = 3,
         .placements = {{"", "st18fail18mc", door::kCaught, door::kCaught, kShoutX, 0},
                        {"", "clearcuemc", door::kOut, door::kOut, kCueX, kCueY}},
         .looks = {{door::kShut, kDoor.look({.rect = doorCard, .fill = kWoodFill, .caption = "the way out", .hit = true})},
                   {door::kCaught, kDoor.look({.rect = doorCard, .fill = kFailFill, .caption = "caught!",
                                               .picture = {{.emoji = "👵", .cx = 0.75f, .cy = 0.62f, .size = 0.5f}},
                                               .badge = badge::kAngry})},
                   {door::kOut, kDoor.look({.rect = doorCard, .fill = kDoneFill, .caption = "open: you got out!",
                                            .picture = {{.emoji = "🏃", .cx = 0.72f, .cy = 0.62f, .size = 0.45f}},
                                            .badge = badge::kDone})}}});
    add<kFail18>(registry, {.name = "st18fail18mc",
                            .looks = {{1, art::card(shout, kFailFill, "\"And where are\nYOU going?\"", false, 18)}}});

    // Scenery between the man and auntie: it takes no touches.
    registry.add({.name = "st18sofamc",
                  .looks = {{1, kSofa.look({.rect = {0, 0, kSofaW, kSofaH}, .fill = 0xe0d6c8ff, .caption = "nobody on it",
                                            .fontSize = 18})}}});

    // What the game-over panel and the hint panel say for this stage.
    content.failurePictures = {{18, {.glyphs = {{.emoji = "👵", .cx = 0.25f, .cy = 0.5f, .size = 0.55f},
                                                {.emoji = "💢", .cx = 0.45f, .cy = 0.15f, .size = 0.25f},
                                                {.emoji = "🚪", .cx = 0.78f, .cy = 0.45f, .size = 0.6f},
                                                {.emoji = "🏃", .cx = 0.58f, .cy = 0.75f, .size = 0.38f}},
                                     .caption = "Auntie caught you\nat the door"}}};
    // The pages go from a nudge to the full solution. The last page is two adjacent string
    // literals joined by the compiler; a comma between them would make a fourth page.
    content.hintPages = {
        "Auntie never takes her\neyes off the door.\nCould someone keep\nher busy?",
        "The handsome man\nloves to dance,\nbut he needs music.",
        "Turn the radio on and\ntap the handsome man,\nin either order. Wait\nuntil auntie has danced\n"
        "away from the door,\nthen tap the door.",
    };
}

}  // namespace stages::st18
