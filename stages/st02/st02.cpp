#include "stages/st02/st02.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st02 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Scene: no touch listener of its own
// =================================================================================

// =================================================================================
// Items: both go on the stove, the pan once the box is open, the popcorn once the pan
// is on it
// =================================================================================

const ItemName kPan{"fpanmc", 116, "frying pan"};
const ItemName kPopcorn{"popmc", 117, "popcorn"};

const framework::ItemRulesOf<Scene> kFpanmc{
    .targets = {{"ybox.conro"}},
    .blocks = {takes<Scene>(0, already(&Scene::fflag), "ybox.conro", 2, &Scene::aflag)},
};

const framework::ItemRulesOf<Scene> kPopmc{
    .targets = {{"ybox.conro"}},
    .blocks = {takes<Scene>(0, already(&Scene::aflag), "ybox.conro", 3)},
};

// =================================================================================
// Objects by kind
// =================================================================================

const OpenerParams kYBox{.katya = true, .flag = sets(&Scene::fflag)};

// The stove: pan on it (2), popcorn added (3), popping, which brings the raccoon dog (4),
// done (5).
const ObjectParams kConro{.last = 5, .sounds = {{2, "hipSE"}}, .actions = {{4, sceneTo("tanuki", 2)}}};
const StepClipParams kConroStep3{.last = 20, .end = parentTo(4)};
const StepClipParams kConroStep4{.last = 30, .end = parentTo(5)};
// Ten frames a pass: three pops while the stove shows frame 4.
const StepClipParams kPon{.last = 10, .sounds = {{1, "ponSE"}}, .repeating = true};

// The raccoon dog: arrives at 2 (arrows hidden for the walk), waits at 3, pleased at 4.
const ArmedTargetParams kTanuki{.armFrame = 3, .arrows = true, .area = "hMc"};
const StepClipParams kTanukiAnim{.last = 110, .sounds = {{21, "ninSE"}, {97, "truSE"}}, .end = parentTo(3)};

const TouchTrapParams kTrap{.area = "hMc", .variant = TrapVariant::TwoTouch};
const FailClipParams kFail4{.last = 30, .picture = 4};

const TouchGiverParams kFpanGet{.item = kPan.cls, .picture = kPan.picture};
const TouchGiverParams kPopGet{.item = kPopcorn.cls, .picture = kPopcorn.picture};

namespace {

constexpr rt::Color kStoveFill = 0xb8c4d0ff, kHot = 0xf6c48aff, kTanukiFill = 0xc9a27aff, kShelfFill = 0xd9c2a0ff;

// The stove stands inside the box: while the box is shut it is not seen, and an item
// dropped on the shut box meets nothing.
class Stove : public Member<Object, kConro> {
public:
    [[nodiscard]] const rt::Look* look() const override {
        static const rt::Look hidden = art::nothing();
        if (parent() && parent()->currentFrame() == 1) return &hidden;
        return Member<Object, kConro>::look();
    }
};

void fillContent(framework::StageContent& content) {
    // Picture 4 is also the failure of stage 16, where a boy is bothered too soon.
    content.failurePictures = {{4, {.caption = "Pestered someone\nwho wanted to be\nleft alone"}}};
    content.hintPages = {
        "Someone nearby is hungry.\nWhat could you cook here?",
        "The box holds a stove.\nA frying pan lies on the\nshelf, popcorn in the\nlast view.",
        "Open the box. Put the frying\npan on the stove, then the\npopcorn. Wait for the raccoon\n"
        "dog to arrive and touch it.\n\nDo not wake the sleeping man\ntwice!",
    };
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    addScene<Scene>(registry, {.name = "st02bgmc",
                               .placements = {{"ybox", "st02yboxmc", 1, 2, kBoxX, kBoxY},
                                              {"tanuki", "st02tanukimc", 1, 2, kTanukiX, kTanukiY},
                                              {"", "st02trapmc", 1, 2, kManX, kManY},
                                              {"", "st02shelfmc", 1, 2, kShelfX, kShelfY},
                                              {"", "st02popgetmc", 1, 2, kPopX, kPopY}},
                               .ground = 0xf1e7d6ff});

    // --- the box and its stove ---------------------------------------------------------
    const rt::Rect box{0, 0, kBoxW, kBoxH};
    add<kYBox>(registry, {.name = "st02yboxmc",
                          .placements = {{"conro", "st02conromc", 1, 2, kStoveX, kStoveY}},
                          .looks = {{1, art::card(box, kWoodFill, "box (closed)", true, 26)},
                                    // open: the lid's caption above the stove it shows
                                    {2, art::card({0, 0, kBoxW, kStoveY - 10}, kWoodFill, "box (open)", true, 26)}}});
    const rt::Rect stove{0, 0, kStoveW, kStoveH};
    addAs<Stove>(registry, kConro,
                 {.name = "st02conromc",
                  .placements = {{"", "st02conrostep3mc", 3, 3, 0, kStoveH - 50},
                                 {"", "st02conrostep4mc", 4, 4, 0, kStoveH - 50},
                                 {"", "st02ponmc", 4, 4, 0, 5}},
                  .looks = {{1, art::card(stove, kStoveFill, "stove", false)},
                            {2, art::card(stove, kStoveFill, "stove\n(frying pan\non it)", false)},
                            {3, art::card(stove, kHot, "stove\n(popcorn\nin the pan)", false)},
                            {4, art::card(stove, kHot, "stove\n(popcorn\npopping)", false)},
                            {5, art::card(stove, kStoveFill, "stove\n(popcorn\nready)", false)}}});
    const rt::Rect note{0, 0, kStoveW, 40};
    add<kConroStep3>(
        registry, {.name = "st02conrostep3mc", .looks = {{1, art::card(note, kBusyFill, "heating up...", false, 18)}}});
    add<kConroStep4>(registry, {.name = "st02conrostep4mc", .looks = {{1, art::nothing()}}});
    add<kPon>(registry, {.name = "st02ponmc",
                         .looks = {{1, art::card(note, kBusyFill, "pop!", false, 20)},
                                   {6, art::card(note, kBusyFill, "pop! pop!", false, 20)}}});

    // --- the raccoon dog ---------------------------------------------------------------
    const rt::Rect tanuki{0, 0, kTanukiW, kTanukiH};
    add<kTanuki>(registry,
                 {.name = "st02tanukimc",
                  .placements = {{"", "st02tanukianimmc", 2, 2, 0, kTanukiH - 60},
                                 {"hMc", "st02tanukihmc", 3, 4, 10, 10},
                                 {"", "clearcuemc", 4, 4, 0, 0}},
                  .looks = {{1, art::nothing()},
                            {2, art::card(tanuki, kTanukiFill, "raccoon dog\n(coming\nfor the smell)", false)},
                            {3, art::card(tanuki, kTanukiFill, "raccoon dog\n(here for\nthe popcorn)", false)},
                            {4, art::card(tanuki, kDoneFill, "raccoon dog\n(happy!)", false)}}});
    addHitArea(registry, "st02tanukihmc", {0, 0, kTanukiW - 20, kTanukiH - 20});
    add<kTanukiAnim>(registry, {.name = "st02tanukianimmc",
                                .looks = {{1, art::card({0, 0, kTanukiW, 50}, kBusyFill, "sniff, sniff...", false, 18)},
                                          {97, art::card({0, 0, kTanukiW, 50}, kBusyFill, "here it is!", false, 18)}}});

    // --- the sleeping man --------------------------------------------------------------
    const rt::Rect man{0, 0, kManW, kManH};
    add<kTrap>(registry, {.name = "st02trapmc",
                          .placements = {{"hMc", "st02traphmc", 1, 3, 10, 10},
                                         {"", "st02fail4mc", 3, 3, 0, kManH - 70}},
                          .looks = {{1, art::card(man, kPersonFill, "man\n(asleep)", true)},
                                    {2, art::card(man, kPersonFill, "man\n(woken up,\ngrumpy)", true)},
                                    {3, art::card(man, kUpsetFill, "man\n(furious!)", true)}}});
    addHitArea(registry, "st02traphmc", {0, 0, kManW - 20, kManH - 20});
    add<kFail4>(registry,
                {.name = "st02fail4mc",
                 .looks = {{1, said({0, 0, kManW, 60}, "\"Leave me\nalone!\"")}}});

    // --- the things to take ------------------------------------------------------------
    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};
    registry.add({.name = "st02shelfmc",
                  .placements = {{"", "st02fpangetmc", 1, 1, kPanX, kPanY}},
                  // the shelf is the board under the pan, its caption clear of it
                  .looks = {{1, art::card({0, kShelfH - 50, kShelfW, 50}, kShelfFill, "shelf", false)}}});
    add<kFpanGet>(registry, {.name = "st02fpangetmc", .looks = giverLooks(giver, kPan)});
    add<kPopGet>(registry, {.name = "st02popgetmc", .looks = giverLooks(giver, kPopcorn)});

    addItem<Scene, kFpanmc>(registry, content, kPan);
    addItem<Scene, kPopmc>(registry, content, kPopcorn);
}

}  // namespace stages::st02
