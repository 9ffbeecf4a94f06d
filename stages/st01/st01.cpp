#include "stages/st01/st01.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/figures.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st01 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// The objects' states, by name
// =================================================================================

// A person's frames: what they hold, and how a touch left them. Each person shows its
// two complaints in frames 4 and 5, the boy in one order and the other two in the other.
namespace person {
enum Frame : int { kEmptyHanded = 1, kHasBag = 2, kHasJuice = 3, kUpsetFirst = 4, kUpsetSecond = 5, kDelighted = 6 };
}

// A giver's frames: offering its item, then done (taken, or never taken once play ends).
namespace giver {
enum Frame : int { kOffering = 1, kTaken = 2 };
}

// The beehive's frames: buzzing quietly, then stinging whoever touched it.
namespace hive {
enum Frame : int { kBuzzing = 1, kStinging = 2 };
}

// =================================================================================
// Scene and touch rules
// =================================================================================

namespace {

// A touched person succeeds when both others hold an item. Otherwise picture 2 follows
// when the item named in its row was never released (giver `am` shown taken), else
// picture 3 (giver `jjmc` shown taken). The frames that hold the two failure clips
// differ between dBox and the other two persons.
struct PersonRow {
    const char* person;
    bool Scene::*other1;
    bool Scene::*other2;
    bool Scene::*released;
    person::Frame picture2Frame;
    person::Frame picture3Frame;
};

constexpr PersonRow kRows[] = {
    {"dBox", &Scene::bflag, &Scene::cflag, &Scene::baflag, person::kUpsetFirst, person::kUpsetSecond},
    {"dBox2", &Scene::aflag, &Scene::cflag, &Scene::jjflag, person::kUpsetSecond, person::kUpsetFirst},
    {"dBox3", &Scene::aflag, &Scene::bflag, &Scene::jjflag, person::kUpsetSecond, person::kUpsetFirst},
};

void touchPerson(Scene& s, const PersonRow& row) {
    if (s.*row.other1 && s.*row.other2) {
        s.show(row.person, person::kDelighted);
    } else if (!(s.*row.released)) {
        s.show(row.person, row.picture2Frame);
        s.show("am", giver::kTaken);
    } else {
        s.show(row.person, row.picture3Frame);
        s.show("jjmc", giver::kTaken);
    }
    s.Reset();
}

}  // namespace

void Scene::dBoxTouchEnd() { touchPerson(*this, kRows[0]); }
void Scene::dBox2TouchEnd() { touchPerson(*this, kRows[1]); }
void Scene::dBox3TouchEnd() { touchPerson(*this, kRows[2]); }

// =================================================================================
// Items: both serve the three persons' hit areas
// =================================================================================

namespace {

// A person that takes an item shows the item's frame and its flag becomes true; the
// item is used up once, however many persons it met.
std::vector<framework::BlockOf<Scene>> persons(person::Frame holding) {
    return {takes<Scene>(0, {}, "dBox", holding, &Scene::aflag), takes<Scene>(1, {}, "dBox2", holding, &Scene::bflag),
            takes<Scene>(2, {}, "dBox3", holding, &Scene::cflag)};
}

const std::vector<framework::TargetOf<Scene>> kPersons = {{"dBox.hMc"}, {"dBox2.hMc"}, {"dBox3.hMc"}};

}  // namespace

const framework::ItemRulesOf<Scene> kAmc{
    .targets = kPersons,
    .everyRelease = [](Scene& s) { s.baflag = true; },
    .blocks = persons(person::kHasBag),
};

const framework::ItemRulesOf<Scene> kJjmc{
    .targets = kPersons,
    .everyRelease = [](Scene& s) { s.jjflag = true; },
    .blocks = persons(person::kHasJuice),
};

// =================================================================================
// Objects by kind
// =================================================================================

const FailClipParams kFail1{.last = 30, .picture = 1};
const FailClipParams kFail2{.last = 58, .picture = 2};
const FailClipParams kFail3{.last = 58, .picture = 3, .actions = {{18, sceneTo("jjmc", giver::kTaken)}}};
const TouchTrapParams kTrap{.area = "hMc", .failFrame = hive::kStinging};

// Picture 1 is stage 16's bag too: one name serves both.
const ItemName kItemA{"amc", 1, "bag", {{.emoji = "👜"}}};
const ItemName kItemJJ{"jjmc", 27, "juice", {{.emoji = "🧃"}}};
// A giver remembers that it gave: a failure shows both givers done, and the one whose
// item was never taken must not say "taken".
const TouchGiverParams kAm{.item = kItemA.cls, .windowFrame = kItemA.windowFrame,
                           .afterGive = both(selfTo(giver::kTaken), sets(&Scene::bagTaken))};
const TouchGiverParams kJj{.item = kItemJJ.cls, .windowFrame = kItemJJ.windowFrame,
                           .afterGive = both(selfTo(giver::kTaken), sets(&Scene::juiceTaken))};

namespace {

// Named as a player tells them apart: by who they are on screen.
const rt::Thing kPeople[] = {figures::kBoy, {"woman", {{.emoji = "👩"}}}, figures::kOldMan};
const rt::Thing kBeehive{"beehive",
                         {{.emoji = "🌳", .cx = 0.45f, .cy = 0.55f, .size = 0.9f},
                          {.emoji = "🍯", .cx = 0.72f, .cy = 0.42f, .size = 0.35f},
                          {.emoji = "🐝", .cx = 0.22f, .cy = 0.2f, .size = 0.3f}}};

// What a person holds is drawn in its hand.
const rt::Glyph kInHand{.cx = 0.78f, .cy = 0.75f, .size = 0.4f};
rt::Glyphs holding(const ItemName& item) {
    rt::Glyph g = kInHand;
    g.emoji = item.firstEmoji();
    return {g};
}

// A person says who it is (by its instance name) and what it holds (by its frame). Its
// touches land on its touch area.
rt::Look drawPerson(const rt::Clip& clip) {
    const rt::Thing& who = kPeople[clip.name() == "dBox" ? 0 : clip.name() == "dBox2" ? 1 : 2];
    const rt::Rect r{0, 0, layout::kPersonW, layout::kPersonH};
    switch (clip.currentFrame()) {
        case person::kHasBag:
            return who.look({.rect = r, .fill = kPersonFill, .caption = "has the bag", .picture = holding(kItemA)});
        case person::kHasJuice:
            return who.look({.rect = r, .fill = kPersonFill, .caption = "has the juice", .picture = holding(kItemJJ)});
        case person::kUpsetFirst:
        case person::kUpsetSecond:
            return who.look({.rect = r, .fill = kUpsetFill, .caption = "upset!", .badge = badge::kAngry});
        case person::kDelighted:
            return who.look({.rect = r, .fill = kDoneFill, .caption = "delighted!", .badge = badge::kHappy});
        default: return who.look({.rect = r, .fill = kPersonFill, .caption = "holds nothing"});
    }
}

// A giver offers its item, then shows it taken. A failure sends both givers to their
// taken frame as play ends: one whose item was never taken shows the item still lying there.
rt::Look giverLook(const Kind& giver, const ItemName& item, bool taken) {
    const rt::Rect r{0, 0, layout::kGiverSize, layout::kGiverSize};
    const auto looks = giverLooks(r, item);
    const bool offering = giver.currentFrame() == giver::kOffering;
    if (offering || taken) return looks.at(offering ? giver::kOffering : giver::kTaken);
    return item.thing().look({.rect = r, .fill = kTakenFill, .caption = "never taken"});
}
rt::Look bagGiver(const Kind& k) {
    const Scene* s = k.sceneAs<Scene>();
    return giverLook(k, kItemA, s && s->bagTaken);
}
rt::Look juiceGiver(const Kind& k) {
    const Scene* s = k.sceneAs<Scene>();
    return giverLook(k, kItemJJ, s && s->juiceTaken);
}

void fillContent(framework::StageContent& content) {
    content.failurePictures = {
        {1, {.glyphs = {{.emoji = "🌳", .cx = 0.25f, .cy = 0.55f, .size = 0.55f},
                        {.emoji = "🐝", .cx = 0.45f, .cy = 0.2f, .size = 0.25f},
                        {.emoji = "🐝", .cx = 0.62f, .cy = 0.35f, .size = 0.2f},
                        {.emoji = "🐝", .cx = 0.85f, .cy = 0.2f, .size = 0.22f},
                        {.emoji = "😵", .cx = 0.72f, .cy = 0.65f, .size = 0.5f}},
             .caption = "Stung by\nthe beehive"}},
        // Whoever was touched: somebody asked while one of the two things was never given.
        {2, {.glyphs = {{.emoji = "👤", .cx = 0.3f, .cy = 0.55f, .size = 0.6f},
                        {.emoji = "❓", .cx = 0.62f, .cy = 0.25f, .size = 0.3f},
                        {.emoji = "👜", .cx = 0.72f, .cy = 0.68f, .size = 0.28f},
                        {.emoji = "🧃", .cx = 0.9f, .cy = 0.68f, .size = 0.28f}},
             .caption = "Touched someone\nbefore the bag and\nthe juice were\nboth given"}},
        // The two others of whoever was touched, their hands not both full.
        {3, {.glyphs = {{.emoji = "👥", .cx = 0.5f, .cy = 0.5f, .size = 0.55f},
                        {.emoji = "🤲", .cx = 0.5f, .cy = 0.85f, .size = 0.28f},
                        {.emoji = "❌", .cx = 0.85f, .cy = 0.2f, .size = 0.25f}},
             .caption = "The other two\ndid not both\nhold something"}},
    };
    content.hintPages = {
        "Take the bag and the juice.\nGive one person the bag\nand another the juice.\n"
        "Then touch the one\nwho got nothing.\n\nLeave the beehive alone!",
    };
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    // Stage 1 leaves the input mode as it finds it: its givers and items switch it.
    addScene<Scene>(registry, {.name = "st01bgmc",
                               .placements = {{"dBox", "st01dboxmc", 1, 2, kPerson1X, kPersonY},
                                              {"dBox2", "st01dbox2mc", 1, 2, kPerson2X, kPersonY},
                                              {"dBox3", "st01dbox2mc", 1, 2, kPerson3X, kPersonY},
                                              {"am", "st01ammc", 1, 2, kGiverAX, kGiverAY},
                                              {"jjmc", "st01jjmc", 1, 2, kGiverJJX, kGiverJJY},
                                              {"", "st01trapmc", 1, 2, kTrapX, kTrapY}}},
                    {.touchPoints = false, .targets = {{"dBox", &Scene::dBoxTouchEnd},
                                                       {"dBox2", &Scene::dBox2TouchEnd},
                                                       {"dBox3", &Scene::dBox3TouchEnd}}});

    // dBox says picture 2's words first and picture 3's second; the other two persons
    // have the two exchanged.
    auto addPerson = [&](const char* name, const char* saidFirst, const char* saidSecond) {
        addDrawnThing<&drawPerson>(registry, {.name = name,
                                              .frames = person::kDelighted,
                                              .placements = {{"hMc", "st01hmc", person::kEmptyHanded, person::kDelighted, 10, 10},
                                                             {"fail", saidFirst, person::kUpsetFirst, person::kUpsetFirst, 0, 0},
                                                             {"fail", saidSecond, person::kUpsetSecond, person::kUpsetSecond, 0, 0},
                                                             {"cue", "clearcuemc", person::kDelighted, person::kDelighted, 0, 0}}});
    };
    addPerson("st01dboxmc", "st01fail2mc", "st01fail3mc");
    addPerson("st01dbox2mc", "st01fail3mc", "st01fail2mc");
    addHitArea(registry, "st01hmc", {0, 0, kPersonW - 20, kPersonH - 20});

    // Above the person, low enough that the arrows never cover its words.
    const rt::Rect bubble{-20, -70, 220, 60};
    // Above the hive and no wider: it stays whole in the one view the hive shows in. Its
    // words alone: a badge on a strip this low would be a speck, and the hive shows its bees.
    const rt::Rect sting{0, -70, kTrapW, 60};
    add<kFail1>(registry, {.name = "st01fail1mc",
                           .looks = {{1, rt::look({.rect = sting, .fill = 0xffe066ff, .caption = "Bzzz! Stung!"})}}});
    add<kFail2>(registry,
                {.name = "st01fail2mc", .looks = {{1, said(bubble, "\"Nothing for me?\"", 20)}}});
    add<kFail3>(registry,
                {.name = "st01fail3mc", .looks = {{1, said(bubble, "\"Not me, silly!\"", 20)}}});

    const rt::Rect hiveCard{0, 0, kTrapW, kTrapH};
    add<kTrap>(registry, {.name = "st01trapmc",
                          .placements = {{"hMc", "st01traphmc", hive::kBuzzing, hive::kStinging, 10, 10},
                                         {"fail", "st01fail1mc", hive::kStinging, hive::kStinging, 0, 0}},
                          .looks = {{hive::kBuzzing, kBeehive.look({.rect = hiveCard, .fill = 0xf6d8a8ff, .caption = "buzzing"})},
                                    {hive::kStinging, kBeehive.look({.rect = hiveCard, .fill = 0xe07030ff, .caption = "BZZZZ!",
                                                                     .badge = badge::kAngry})}}});
    addHitArea(registry, "st01traphmc", {0, 0, kTrapW - 20, kTrapH - 20});

    addDrawn<kAm, bagGiver>(registry, {.name = "st01ammc"});
    addDrawn<kJj, juiceGiver>(registry, {.name = "st01jjmc"});

    addItem<Scene, kAmc>(registry, content, kItemA);
    addItem<Scene, kJjmc>(registry, content, kItemJJ);
}

}  // namespace stages::st01
