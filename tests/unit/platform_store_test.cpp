// The SQLite save backend: what a flush writes is what the next run reads, whole and
// typed, and a save that cannot be read is kept aside rather than lost.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>

#include "platform/sqlite_store.h"
#include "runtime/store.h"
#include "platform/runner/runner.h"

namespace fs = std::filesystem;
using platform::SqliteStoreBackend;

namespace {

class SaveDir : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = platform::runner::freshTempDir("hm-store").string();
        ASSERT_FALSE(pattern.empty());
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    SqliteStoreBackend open() {
        return SqliteStoreBackend(dir, [this](const std::string& m) { messages.push_back(m); });
    }
    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".unreadable-") != std::string::npos) out.push_back(e.path());
        return out;
    }

    fs::path dir;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(SaveDir, EveryValueComesBackWithItsType) {
    const rt::StoreMap saved = {
        {"on", rt::Value{true}},
        {"off", rt::Value{false}},
        {"zero", rt::Value{std::int64_t{0}}},
        {"negative", rt::Value{std::int64_t{-5}}},
        {"largest", rt::Value{std::numeric_limits<std::int64_t>::max()}},
        {"half", rt::Value{3.5}},
        {"whole number", rt::Value{2.0}},
        {"millis", rt::Value{1767225600123.0}},
        {"tiny", rt::Value{-1e-300}},
    };
    {
        auto backend = open();
        ASSERT_TRUE(backend.save("com.example", saved));
    }
    auto backend = open();
    rt::StoreMap loaded = backend.load("com.example");
    ASSERT_EQ(loaded.size(), saved.size());
    for (const auto& [key, value] : saved) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(loaded.count(key));
        EXPECT_EQ(loaded.at(key).index(), value.index()) << "type changed";
        EXPECT_EQ(loaded.at(key), value);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(SaveDir, AFlushReplacesTheWholeStoreAndOnlyThatStore) {
    auto backend = open();
    ASSERT_TRUE(backend.save("a", {{"x", rt::Value{true}}, {"y", rt::Value{std::int64_t{1}}}}));
    ASSERT_TRUE(backend.save("b", {{"x", rt::Value{false}}}));
    ASSERT_TRUE(backend.save("a", {{"y", rt::Value{std::int64_t{2}}}}));
    EXPECT_EQ(backend.load("a"), (rt::StoreMap{{"y", rt::Value{std::int64_t{2}}}}));
    EXPECT_EQ(backend.load("b"), (rt::StoreMap{{"x", rt::Value{false}}}));
    EXPECT_TRUE(backend.load("never saved").empty());
    // Names and keys are data, never SQL.
    const std::string odd = "'); DROP TABLE entries; --";
    ASSERT_TRUE(backend.save(odd, {{odd, rt::Value{true}}}));
    EXPECT_EQ(backend.load(odd), (rt::StoreMap{{odd, rt::Value{true}}}));
    EXPECT_EQ(backend.load("b").size(), 1u);
}

TEST_F(SaveDir, ARelaunchSeesOnlyWhatWasFlushed) {
    {
        auto backend = open();
        rt::Store store("game", &backend);
        store.setBool("stc2", true);
        store.setInt("countTimes", 3);
        ASSERT_TRUE(store.flush());
        store.setBool("stc3", true);  // written, never flushed
    }
    auto backend = open();
    EXPECT_EQ(backend.load("game"),
              (rt::StoreMap{{"countTimes", rt::Value{std::int64_t{3}}}, {"stc2", rt::Value{true}}}));
}

TEST_F(SaveDir, AFlushSurvivesTheProcessBeingKilled) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqliteStoreBackend backend(dir, [](const std::string&) {});
        bool ok = backend.save("game", {{"endf", rt::Value{true}}});
        if (ok) raise(SIGKILL);  // no close, no checkpoint: only what reached the disk
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not save";
    auto backend = open();
    EXPECT_EQ(backend.load("game"), (rt::StoreMap{{"endf", rt::Value{true}}}));
}

TEST_F(SaveDir, AnUnreadableSaveIsMovedAsideAndTheGameStartsEmpty) {
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"text", "this is not a database, it was edited by hand\n"},
        {"truncated header", std::string("SQLite format 3\0\x10\x00", 18) + std::string(200, '\x7f')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        for (const auto& f : asideFiles()) fs::remove(f);
        fs::remove(dir / SqliteStoreBackend::kFileName);
        { std::ofstream(dir / SqliteStoreBackend::kFileName, std::ios::binary) << c.content; }

        auto backend = open();
        EXPECT_TRUE(backend.load("game").empty());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("moved to"), std::string::npos) << messages[0];
        auto aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u);
        std::ifstream kept(aside[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.content) << "the old file was changed";
        // The new save works.
        ASSERT_TRUE(backend.save("game", {{"ft", rt::Value{true}}}));
        EXPECT_EQ(backend.load("game").size(), 1u);
    }
}

TEST_F(SaveDir, ADamagedEntryReadsAbsentAndTheRestIsKept) {
    {
        auto backend = open();
        ASSERT_TRUE(backend.save("game", {{"good", rt::Value{std::int64_t{7}}}, {"bad", rt::Value{true}}}));
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / SqliteStoreBackend::kFileName).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE entries SET kind = 'bool', value = 'yes' WHERE key = 'bad';"
                           "INSERT INTO entries VALUES ('game', 'alien', 'colour', 3);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    auto backend = open();
    EXPECT_EQ(backend.load("game"), (rt::StoreMap{{"good", rt::Value{std::int64_t{7}}}}));
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_TRUE(asideFiles().empty()) << "one bad entry is no reason to set the save aside";
}

TEST_F(SaveDir, ASaveDirectoryThatCannotBeMadeIsReportedAndNothingIsKept) {
    { std::ofstream(dir / "taken") << "a file where the directory should be"; }
    SqliteStoreBackend backend(dir / "taken" / "saves", [this](const std::string& m) { messages.push_back(m); });
    EXPECT_FALSE(backend.usable());
    EXPECT_FALSE(backend.save("game", {{"ft", rt::Value{true}}}));
    EXPECT_TRUE(backend.load("game").empty());
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages[0].find("cannot create"), std::string::npos);
}

namespace {

// A save as the sqlite3 tool leaves it: our table, rollback journal mode.
void writeSaveByHand(const fs::path& file, const char* rows) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::string sql = std::string("PRAGMA journal_mode=DELETE;"
                                  "CREATE TABLE entries (store TEXT NOT NULL, key TEXT NOT NULL, kind TEXT NOT NULL,"
                                  " value NOT NULL, PRIMARY KEY (store, key));") +
                      rows;
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every name in the folder with its mode and contents.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        out[e.path().filename().string()] =
            std::to_string(static_cast<int>(fs::status(e.path()).permissions())) + ":" + contentsOf(e.path());
    out["."] = std::to_string(static_cast<int>(fs::status(dir).permissions()));
    return out;
}

std::vector<std::string> keysOnDisk(const fs::path& file) {
    sqlite3* db = nullptr;
    std::vector<std::string> keys;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return keys;
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT key FROM entries ORDER BY key", -1, &q, nullptr);
    while (q && sqlite3_step(q) == SQLITE_ROW) keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
    sqlite3_finalize(q);
    sqlite3_close(db);
    return keys;
}

}  // namespace

// A save the player cannot write is still their progress: it is played, never set aside,
// never changed, and the game says once that progress will not be kept.
TEST_F(SaveDir, ASaveThatCannotBeWrittenIsPlayedAndLeftAsItIs) {
    struct Case {
        const char* name;
        bool byTheGame;              // written and closed by the game (WAL mode), else by hand
        std::function<bool()> lock;  // false: this machine cannot do it
        std::function<void()> unlock;
    };
    const fs::path file = dir / SqliteStoreBackend::kFileName;
    auto readOnlyFolder = [&] {
        fs::permissions(file, fs::perms(0444));
        fs::permissions(dir, fs::perms(0555));
        return true;
    };
    auto writableFolder = [&] { fs::permissions(dir, fs::perms(0700)); };
    const Case cases[] = {
        {"file 444 in a folder 555", false, readOnlyFolder, writableFolder},
        // A clean exit leaves the file in WAL mode with nothing beside it: reading it
        // must not need the -shm file that the folder cannot hold.
        {"the game's own save, file 444 in a folder 555", true, readOnlyFolder, writableFolder},
        // The same where even root cannot make a file beside it.
        {"the game's own save in an immutable folder", true,
         [&] { return std::system(("chattr +i " + dir.string() + " 2>/dev/null").c_str()) == 0; },
         [&] { (void)!std::system(("chattr -i " + dir.string() + " 2>/dev/null").c_str()); }},
        {"immutable file", false,
         [&] { return std::system(("chattr +i " + file.string() + " 2>/dev/null").c_str()) == 0; },
         [&] { (void)!std::system(("chattr -i " + file.string() + " 2>/dev/null").c_str()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        fs::remove(file);
        if (c.byTheGame) {
            {
                auto backend = open();
                ASSERT_TRUE(backend.save("game", {{"stc2", rt::Value{true}}, {"countTimes", rt::Value{std::int64_t{4}}}}));
            }
            ASSERT_EQ(contentsOf(file).substr(18, 2), std::string("\x02\x02")) << "not in WAL mode";
            for (const char* beside : {"-wal", "-shm"}) ASSERT_FALSE(fs::exists(fs::path(file.string() + beside)));
            messages.clear();
        } else {
            writeSaveByHand(file, "INSERT INTO entries VALUES ('game', 'stc2', 'bool', 1), ('game', 'countTimes', 'int', 4);");
        }
        if (!c.lock()) {
            std::printf("(skipped '%s': not possible on this file system)\n", c.name);
            continue;
        }
        auto before = snapshot(dir);
        {
            auto backend = open();
            EXPECT_EQ(backend.load("game"),
                      (rt::StoreMap{{"countTimes", rt::Value{std::int64_t{4}}}, {"stc2", rt::Value{true}}}));
            EXPECT_FALSE(backend.usable());
            EXPECT_FALSE(backend.save("game", {{"stc3", rt::Value{true}}}));
            EXPECT_FALSE(backend.save("game", {{"stc4", rt::Value{true}}}));
        }
        c.unlock();
        ASSERT_EQ(messages.size(), 1u) << (messages.empty() ? "" : messages.back());
        EXPECT_NE(messages[0].find("cannot be kept"), std::string::npos) << messages[0];
        auto after = snapshot(dir);
        after["."] = before["."];  // the test itself gave the folder back its write bit
        EXPECT_EQ(after, before) << "something changed on disk";
    }
}

TEST_F(SaveDir, RowsTheGameCannotReadAreLeftAloneByLaterSaves) {
    writeSaveByHand(dir / SqliteStoreBackend::kFileName,
                    "INSERT INTO entries VALUES ('game', 'good', 'int', 7), ('game', 'bad', 'bool', 'yes'),"
                    " ('game', 'alien', 'colour', 3), ('game', 'gone', 'int', 1);");
    {
        auto backend = open();
        rt::StoreMap map = backend.load("game");
        EXPECT_EQ(map.size(), 2u);
        map.erase("gone");
        map["new"] = rt::Value{true};
        ASSERT_TRUE(backend.save("game", map));
        ASSERT_TRUE(backend.save("game", map));
    }
    EXPECT_EQ(keysOnDisk(dir / SqliteStoreBackend::kFileName),
              (std::vector<std::string>{"alien", "bad", "good", "new"}));
}

TEST_F(SaveDir, ASaveTableOfAnotherShapeIsSetAsideOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {"no primary key",
         "CREATE TABLE entries (store TEXT NOT NULL, key TEXT NOT NULL, kind TEXT NOT NULL, value NOT NULL);"
         "INSERT INTO entries VALUES ('game', 'ft', 'bool', 1);"},
        {"a view", "CREATE TABLE other (a, b, c, d); CREATE VIEW entries (store, key, kind, value) AS "
                   "SELECT a, b, c, d FROM other;"},
    };
    for (const auto& [name, sql] : cases) {
        SCOPED_TRACE(name);
        messages.clear();
        for (const auto& f : asideFiles()) fs::remove(f);
        fs::remove(dir / SqliteStoreBackend::kFileName);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / SqliteStoreBackend::kFileName).c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        auto backend = open();
        EXPECT_TRUE(backend.load("game").empty());
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(backend.save("game", {{"stc2", rt::Value{true}}}));
        EXPECT_EQ(backend.load("game"), (rt::StoreMap{{"stc2", rt::Value{true}}}));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("moved to"), std::string::npos) << messages[0];
        EXPECT_EQ(asideFiles().size(), 1u);
    }
}

TEST_F(SaveDir, TheSaveFolderIsMadePrivateAndAnExistingOneKeepsItsMode) {
    {
        SqliteStoreBackend backend(dir / "new" / "saves", [this](const std::string& m) { messages.push_back(m); });
        EXPECT_TRUE(backend.usable());
    }
    EXPECT_EQ(fs::status(dir / "new" / "saves").permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(dir / "new").permissions(), fs::perms(0700));
    fs::permissions(dir, fs::perms(0751));
    {
        auto backend = open();
        EXPECT_TRUE(backend.save("game", {{"ft", rt::Value{true}}}));
    }
    EXPECT_EQ(fs::status(dir).permissions(), fs::perms(0751));
    EXPECT_TRUE(messages.empty());
}

TEST_F(SaveDir, AnEmptyFileIsANewSaveAndSaysNothing) {
    { std::ofstream(dir / SqliteStoreBackend::kFileName, std::ios::binary); }
    auto backend = open();
    EXPECT_TRUE(backend.load("game").empty());
    EXPECT_TRUE(backend.save("game", {{"ft", rt::Value{true}}}));
    EXPECT_EQ(backend.load("game").size(), 1u);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(asideFiles().empty());
}
