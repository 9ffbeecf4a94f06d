// The live save store, value texts, settings and application events.

#include <gtest/gtest.h>

#include "tests/unit/runtime_fixture.h"

namespace rt::test {
namespace {

// A store is checked to be one live map per name within a stage, filled from the backend when
// opened and written back by flush(). The fixture's in-memory backend, with its count of saves and
// its saved maps, shows what was really written as opposed to what is only live. The remaining
// tests cover the text form of values, settings text, the order of queued jobs, and application
// events whose listeners belong to a clip.
struct LiveStore : StageFixture, ::testing::Test {};

TEST_F(LiveStore, EveryOpeningSeesTheSameLiveContentsFlushedOrNot) {
    Store& a = stage->openStore("com.example");
    Store& b = stage->openStore("com.example");
    a.setInt("countTimes", 3);
    EXPECT_EQ(b.getInt("countTimes"), 3);
    EXPECT_EQ(backend.saves, 0);
    EXPECT_TRUE(backend.saved["com.example"].empty());
    EXPECT_FALSE(stage->openStore("other").has("countTimes"));
}

// Two values are set but one flush makes one save, so saves counts writes of the whole map, not of
// keys.
TEST_F(LiveStore, FlushWritesTheWholeMapAtOnce) {
    Store& s = stage->openStore("app");
    s.setInt("countTimes", 0);  // written without a flush of its own
    s.setBool("stc2", true);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(backend.saves, 1);
    const StoreMap& disk = backend.saved["app"];
    EXPECT_EQ(disk.size(), 2u);
    EXPECT_EQ(std::get<std::int64_t>(disk.at("countTimes")), 0);
    EXPECT_TRUE(std::get<bool>(disk.at("stc2")));
}

TEST_F(LiveStore, AStoreOpensWithWhatTheBackendHolds) {
    backend.saved["app"]["fcat3"] = Value{std::int64_t{1}};
    // A second stage on the same backend stands for a later run: it has no live contents of its
    // own and must get the value from the backend.
    auto second = std::make_unique<Stage>(registry, services);
    EXPECT_EQ(second->openStore("app").getInt("fcat3"), 1);
}

// Whole numbers and fractions convert only where nothing is lost: 2 also reads as 2.0 and 4.0 also
// reads as 4, but 1.5 has no integer reading. A bool never reads as a number, nor a number as a
// bool.
TEST_F(LiveStore, ValueOfTheWrongTypeReadsAbsent) {
    struct Case {
        Value stored;
        std::optional<bool> asBool;
        std::optional<std::int64_t> asInt;
        std::optional<double> asNumber;
    };
    const Case cases[] = {
        {Value{true}, true, std::nullopt, std::nullopt},
        {Value{std::int64_t{2}}, std::nullopt, 2, 2.0},
        {Value{1.5}, std::nullopt, std::nullopt, 1.5},
        {Value{4.0}, std::nullopt, 4, 4.0},  // a whole number saved as number still counts
    };
    Store& s = stage->openStore("app");
    for (const Case& c : cases) {
        // The same key is overwritten with another type each time, so set() must replace the type
        // along with the value.
        s.set("k", c.stored);
        EXPECT_EQ(s.getBool("k"), c.asBool) << toText(c.stored);
        EXPECT_EQ(s.getInt("k"), c.asInt) << toText(c.stored);
        EXPECT_EQ(s.getNumber("k"), c.asNumber) << toText(c.stored);
    }
    EXPECT_FALSE(s.boolOr("missing"));
    EXPECT_EQ(s.intOr("missing"), 0);
}

TEST(ValueText, RoundTripsAndRejectsWhatItCannotRead) {
    struct Case {
        const char* text;
        std::optional<Value> value;
    };
    const Case cases[] = {
        {"true", Value{true}},   {"false", Value{false}},      {"12", Value{std::int64_t{12}}},
        {"-3", Value{std::int64_t{-3}}}, {"2.5", Value{2.5}}, {"1767225600000.0", Value{1767225600000.0}},
        {"", std::nullopt},      {"yes", std::nullopt},        {"1.2.3", std::nullopt},
        {"12abc", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(valueFromText(c.text), c.value) << c.text;
        if (c.value) {
            // The value is compared, not the spelling, but its type has to survive:
            // 1767225600000.0 must be written so that it comes back as a fraction type and not as
            // an integer.
            EXPECT_EQ(valueFromText(toText(*c.value)), c.value) << c.text;
        }
    }
}

TEST(SettingsFile, LaterLinesOverrideAndBadLinesAreReported) {
    Settings s;
    auto bad = s.parse("# comment\nappId = com.example\n\nframeRate=30\nnonsense\nframeRate = 60\n = x\n");
    EXPECT_EQ(bad, (std::vector<int>{5, 7}));
    EXPECT_EQ(s.get("appId"), "com.example");
    EXPECT_EQ(s.getInt("frameRate", 30), 60);
    EXPECT_EQ(s.getInt("appId", 30), 30) << "not a number: the fallback";
    EXPECT_EQ(s.get("missing", "d"), "d");
}

// Job 3 is posted while job 1 runs, when job 2 is already waiting, so it goes behind it. The same
// drain() still runs it.
TEST(MailboxOrder, RunsJobsInPostingOrderIncludingOnesPostedWhileDraining) {
    Mailbox box;
    std::vector<int> order;
    box.post([&] {
        order.push_back(1);
        box.post([&] { order.push_back(3); });
    });
    box.post([&] { order.push_back(2); });
    box.drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

struct AppEvents : StageFixture, ::testing::Test {};

// raiseApp() returns true only when a listener called preventDefault(). Activate has no listener
// here and gives false, as does the back key once its owner has left, and calls stays at 1.
TEST_F(AppEvents, BackKeyCanBeCancelledAndListenersGoWithTheirOwner) {
    Clip* owner = add("leaf", "owner");
    int calls = 0;
    stage->onApp(AppEventType::BackKey, *owner, "onBack", [&](AppEvent& e) {
        ++calls;
        e.preventDefault();
    });
    EXPECT_TRUE(stage->raiseApp(AppEventType::BackKey));
    EXPECT_FALSE(stage->raiseApp(AppEventType::Activate));
    owner->removeFromParent();
    EXPECT_FALSE(stage->raiseApp(AppEventType::BackKey));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace rt::test
