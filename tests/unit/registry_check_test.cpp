// The check over every class of the game, and the check itself on a small registry that
// holds the two mistakes it exists for.
#include <gtest/gtest.h>

#include <algorithm>

#include "main/game_classes.h"
#include "platform/desktop/emoji_font.h"
#include "framework/art.h"
#include "framework/item.h"
#include "stages/common/kinds.h"
#include "tests/unit/registry_check.h"

namespace {

using namespace stages::common;

// Looks for a part of a line, so the tests can name just the words that matter and ignore other
// lines that their small registries also cause.
bool mentions(const std::vector<std::string>& found, const std::string& what) {
    return std::any_of(found.begin(), found.end(), [&](const std::string& s) { return s.find(what) != std::string::npos; });
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// Registering fills the registry and returns the matching book, and the two are checked as a pair.
// The failure text lists each problem on its own line, so a new stage's mistakes can be read from
// one run.
TEST(RegistryCheck, EveryClassOfTheGameHoldsTogether) {
    rt::Registry registry;
    const framework::StageBook book = game::registerClasses(registry);
    const auto found = regcheck::problems(registry, book);
    EXPECT_TRUE(found.empty()) << joined(found);
}

// Every thing of the game that a player must recognise is drawn, with glyphs the font has.
TEST(RegistryCheck, EveryThingOfTheGameHasAPictureTheFontDraws) {
    // The answer depends on the font installed on the machine, so the test is skipped rather than
    // failed when the font can't be loaded.
    const platform::desktop::EmojiFont font(platform::desktop::kSystemEmojiFont);
    if (!font.loaded()) GTEST_SKIP() << "no " << platform::desktop::kEmojiFontPackage << ": " << font.error();
    rt::Registry registry;
    const framework::StageBook book = game::registerClasses(registry);
    const auto found = regcheck::pictureProblems(registry, book, [&](std::string_view g) { return font.provides(g); });
    EXPECT_TRUE(found.empty()) << joined(found);
}

// The parameters are used as a template argument that names an object, so they need static
// storage; a plain local constant would not compile.
const TouchGiverParams kOffersNothingDrawn{.item = "st02keymc", .windowFrame = 3};

// Each class or picture here breaks one rule. The key's item class is left unregistered, so the
// comparison of bar and window is passed over and only the missing pictures are reported.
TEST(RegistryCheck, FindsAGlyphTheFontLacksAndThingsWithoutAPicture) {
    rt::Registry registry;
    framework::StageBook book;
    book.stage(2).itemPictures[3] = {.caption = "key"};
    book.stage(2).failurePictures[4] = {.glyphs = {{.emoji = "\xEE\x80\x80"}}, .caption = "Pestered"};
    registry.add({.name = "st02areamc", .looks = {{1, framework::art::hitArea({0, 0, 50, 50})}}});
    // The card has a text but no glyph, and it places a see-through touch area, which is what
    // makes a picture necessary.
    registry.add({.name = "st02manmc",
                  .placements = {{"hMc", "st02areamc", 1, 1, 0, 0}},
                  .looks = {{1, framework::art::card({0, 0, 100, 100}, 0xffffffff, "man", true)}}});
    add<kOffersNothingDrawn>(registry, {.name = "st02keygetmc", .looks = {{1, framework::art::card({0, 0, 80, 80}, 0xffffffff, "key", true)}}});
    registry.add({.name = "st02boxmc", .looks = {{1, rt::look({.rect = {0, 0, 80, 80}, .badge = "?!", .hit = true})}}});
    // A stand-in for the font: it draws nothing but the cat.
    const auto found = regcheck::pictureProblems(registry, book, [](std::string_view g) { return g == "🐈"; });
    EXPECT_TRUE(mentions(found, "stage 2 failure picture 4: names the glyph")) << joined(found);
    EXPECT_TRUE(mentions(found, "stage 2: item key has no picture")) << joined(found);
    EXPECT_TRUE(mentions(found, "st02manmc: answers touches on \"hMc\" but has no picture")) << joined(found);
    EXPECT_TRUE(mentions(found, "st02keygetmc: gives an item but shows no picture")) << joined(found);
    EXPECT_TRUE(mentions(found, "st02boxmc frame 1: names the badge \"?!\"")) << joined(found);
    // The area has no picture either, but it places no touch area of its own and gives nothing, so
    // nothing is asked of it.
    EXPECT_FALSE(mentions(found, "st02areamc")) << "a touch area is drawn by its owner: " << joined(found);
}

const TouchGiverParams kOffersTheKey{.item = "st02keymc", .windowFrame = 3};

// The key is registered as an item this time, so the bar, the window and the giver can be held
// against each other.
TEST(RegistryCheck, FindsBareComponentsAndAnItemShownAsTwoPictures) {
    rt::Registry registry;
    framework::StageBook book;
    book.stage(2).itemPictures[3] = {.glyphs = {{.emoji = "🔑"}}, .caption = "key"};
    // The bar draws the key as an old key, the window as a plain one.
    registry.add<framework::PlainItem>({.name = "st02keymc", .looks = {{1, framework::itemLook({{{.emoji = "🗝️"}}, "key"})}}});
    // The second frame has a caption but no glyph. It adds nothing to what the giver offers, so
    // the old key of the first frame is all that is compared with the window.
    add<kOffersTheKey>(registry, {.name = "st02keygetmc",
                                  .looks = {{1, rt::look({.rect = {0, 0, 80, 80}, .picture = {{.emoji = "🗝️"}}, .hit = true})},
                                            {2, rt::look({.rect = {0, 0, 80, 80}, .caption = "taken", .hit = true})}}});
    registry.add({.name = "st02wigmc", .looks = {{1, rt::look({.rect = {0, 0, 80, 80}, .picture = {{.emoji = "🦱"}, {.emoji = "🏽"}}, .hit = true})}}});
    registry.add({.name = "st02signmc", .looks = {{1, rt::look({.rect = {0, 0, 80, 80}, .picture = {{.emoji = "3"}, {.emoji = "3️⃣"}}, .hit = true})}}});
    // This font claims to draw everything, so the lines found come from the checks on bare
    // components and on matching pictures, not from a missing glyph.
    const auto found = regcheck::pictureProblems(registry, book, [](std::string_view) { return true; });
    EXPECT_TRUE(mentions(found, "st02keymc: shows 🗝️ in the bar but 🔑 in the item window")) << joined(found);
    EXPECT_TRUE(mentions(found, "st02keygetmc: offers st02keymc as 🗝️, not as the item's 🔑")) << joined(found);
    EXPECT_TRUE(mentions(found, "\"🦱\", a hair component")) << joined(found);
    EXPECT_TRUE(mentions(found, "\"🏽\", a skin-tone modifier alone")) << joined(found);
    // The closing quote in the searched text matters: it keeps the whole keycap, which also begins
    // with a 3, from matching.
    EXPECT_TRUE(mentions(found, "\"3\", a keycap base without its keycap")) << joined(found);
    EXPECT_FALSE(mentions(found, "\"3️⃣\"")) << "a whole keycap is a picture: " << joined(found);
}

const TouchTrapParams kTrapOnArea{.area = "hMc"};
// Without an area the trap listens on its own clip, which the message calls "itself".
const TouchTrapParams kTrapOnItself{};

// Four cases: a placed area whose look takes no touch, a clip listening on itself with such a
// look, an area that is never placed, and a hive whose look does take touches and must not be
// named.
TEST(RegistryCheck, FindsATouchARuleListensForOnALookThatTakesNone) {
    rt::Registry registry;
    framework::StageBook book;
    const rt::Look drawnOnly = rt::look({.rect = {0, 0, 80, 80}, .caption = "rock"});
    registry.add({.name = "st02rockareamc", .looks = {{1, drawnOnly}}});
    add<kTrapOnArea>(registry, {.name = "st02rockmc", .placements = {{"hMc", "st02rockareamc", 1, 2, 0, 0}},
                                .looks = {{1, drawnOnly}}});
    add<kTrapOnItself>(registry, {.name = "st02bushmc", .looks = {{1, drawnOnly}}});
    add<kTrapOnArea>(registry, {.name = "st02treemc", .looks = {{1, drawnOnly}}});
    add<kTrapOnItself>(registry, {.name = "st02hivemc", .looks = {{1, rt::look({.rect = {0, 0, 80, 80}, .hit = true})}}});
    const auto found = regcheck::problems(registry, book);
    EXPECT_TRUE(mentions(found, "st02rockmc: listens for a touch on \"hMc\", but no look of st02rockareamc takes a touch"))
        << joined(found);
    EXPECT_TRUE(mentions(found, "st02bushmc: listens for a touch on itself, but no look")) << joined(found);
    EXPECT_TRUE(mentions(found, "st02treemc: listens for a touch on \"hMc\", which it never places")) << joined(found);
    EXPECT_FALSE(mentions(found, "st02hivemc")) << joined(found);
}

// The last frame, 30, lies beyond the 20 frames that the test declares for the clip, and the
// picture, 4, has no caption in its empty book.
const FailClipParams kLong{.last = 30, .picture = 4};
const TouchGiverParams kGivesNothing{.item = "st02nosuchitemmc", .windowFrame = 3};

TEST(RegistryCheck, FindsAMisspeltClassAShortMemberAndAMissingItem) {
    rt::Registry registry;
    framework::StageBook book;
    // Two letters are swapped in the placed class's name, so the lookup in the registry fails.
    registry.add({.name = "st02bgmc", .frames = 2, .placements = {{"dBox", "st02dbxomc", 1, 2, 0, 0}}});
    // Declared by hand with fewer frames than its last: it would never open the panel.
    registry.add<Member<FailClip, kLong>>({.name = "st02fail4mc", .frames = 20, .plays = true});
    // The item's class is registered nowhere, so the check reports the gift and does not go on to
    // look for the item's targets.
    add<kGivesNothing>(registry, {.name = "st02getmc"});
    const auto found = regcheck::problems(registry, book);
    EXPECT_TRUE(mentions(found, "st02bgmc: places \"dBox\" of class st02dbxomc")) << joined(found);
    EXPECT_TRUE(mentions(found, "st02fail4mc: has 20 frames, but its parameters name frame 30")) << joined(found);
    EXPECT_TRUE(mentions(found, "st02getmc: gives st02nosuchitemmc")) << joined(found);
    EXPECT_TRUE(mentions(found, "failure picture 4 has no caption")) << joined(found);
}

// One target exists and the other doesn't, so the test shows both that a good path stays quiet and
// that a bad one is named.
TEST(RegistryCheck, FindsAnItemTargetItsSceneNeverHoldsAndMissingHints) {
    rt::Registry registry;
    framework::StageBook book;
    framework::StageContent& content = book.stage(2);
    content.hintPages = {"one", "two"};
    registry.add({.name = "st02bgmc", .frames = 2, .placements = {{"dBox", "st02boxmc", 1, 2, 0, 0}}});
    // The part hMc is there only on frame 2 of the box. A target counts as held when some frame
    // places it, so "dBox.hMc" passes.
    registry.add({.name = "st02boxmc", .frames = 2, .placements = {{"hMc", "st02hmc", 2, 2, 0, 0}}});
    registry.add({.name = "st02hmc"});
    static const framework::ItemRulesOf<framework::Scene> kRules{.targets = {{"dBox.hMc"}, {"dBox.h2Mc"}}};
    addItem<framework::Scene, kRules>(registry, content, {"st02keymc", 3, "key"});
    static const TouchGiverParams kKey{.item = "st02keymc", .windowFrame = 3};
    // The giver is what ties the key to stage 2. Without it the item would belong to no stage and
    // its targets would not be looked up at all.
    add<kKey>(registry, {.name = "st02keygetmc"});
    const auto found = regcheck::problems(registry, book);
    EXPECT_FALSE(mentions(found, "targets dBox.hMc")) << "held in frame 2 of dBox: " << joined(found);
    EXPECT_TRUE(mentions(found, "st02keymc: targets dBox.h2Mc")) << joined(found);
    EXPECT_TRUE(mentions(found, "has 2 hint pages, not 3")) << joined(found);
}

// No scene is registered, so the check also reports stages with content but no scene; the test
// only looks for the lines about captions. In both pairs the later stage gets the line and the
// earlier one is named in it.
TEST(RegistryCheck, FindsAPictureTwoStagesCaptionApart) {
    rt::Registry registry;
    framework::StageBook book;
    book.stage(2).itemPictures[1] = {.caption = "bag"};
    book.stage(16).itemPictures[1] = {.caption = "item A"};
    book.stage(3).failurePictures[5] = {.caption = "Boom!"};
    book.stage(6).failurePictures[5] = {.caption = "It blew up"};
    const auto found = regcheck::problems(registry, book);
    EXPECT_TRUE(mentions(found, "st16bgmc: captions item picture 1 \"item A\", stage 2 \"bag\"")) << joined(found);
    EXPECT_TRUE(mentions(found, "st06bgmc: captions failure picture 5, which stage 3 captions already")) << joined(found);
}

}  // namespace
