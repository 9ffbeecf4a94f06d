// The SQLite save backend: what a flush writes is what the next run reads, whole and
// typed, and a save that cannot be read is kept aside rather than lost.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>

#include "platform/sqlite_store.h"
#include "runtime/store.h"
#include "platform/runner/runner.h"
#include "tests/unit/platform_vfs_shim.h"

namespace fs = std::filesystem;
using platform::SqliteStoreBackend;

namespace {

// Runs the SQLite save backend on real files in a temporary folder and checks what a load returns,
// what is said and what lies on disk. Destroying one backend and opening another on the same
// folder stands for the next start of the game. Damage is done with raw SQLite calls or
// hand-written files, a crash with a forked child that kills itself, and a full disk with a VFS
// shim or a small mounted file system. Several tests demand exactly one message, so a repeated
// complaint is a failure. Snapshots show that a save which cannot be written stays unchanged.
class SaveDir : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = platform::runner::freshTempDir("hm-store").string();
        ASSERT_FALSE(pattern.empty());
        dir = pattern;
    }
    // A test that takes away the folder's write permission has to give it back first, or the files
    // in it cannot be removed here.
    void TearDown() override { fs::remove_all(dir); }

    // The callback holds `this`, so the backend must not outlive the fixture. Backends opened in
    // one test add to the same list of messages.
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
    // Picked where a type or a digit is easily lost: 2.0 must not return as the integer 2, and the
    // largest 64-bit integer has no exact double, so a detour through one would change it.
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
        // The block destroys the first backend, so the second one reads from disk.
        auto backend = open();
        ASSERT_TRUE(backend.save("com.example", saved));
    }
    auto backend = open();
    rt::StoreMap loaded = backend.load("com.example");
    // Equal sizes, together with the lookup of each saved key below, mean that no key was added or
    // lost.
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
    // The second save of "a" leaves out x, which must then be gone, while the x of "b" stays.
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
        // The store works on its own copy of the values and hands them to the backend at flush(),
        // so stc3 ends with the block.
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
    // The child has to end by a signal or _exit. Returning from the test body would run the
    // remaining tests and TearDown a second time, in a copy of the process that shares this
    // folder.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqliteStoreBackend backend(dir, [](const std::string&) {});
        bool ok = backend.save("game", {{"endf", rt::Value{true}}});
        // SIGKILL cannot be caught, so no destructor gets to run.
        if (ok) raise(SIGKILL);  // no close, no checkpoint: only what reached the disk
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that could not save exits with 1, so death by a signal proves that save() returned
    // true.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not save";
    auto backend = open();
    EXPECT_EQ(backend.load("game"), (rt::StoreMap{{"endf", rt::Value{true}}}));
}

TEST_F(SaveDir, AnUnreadableSaveIsMovedAsideAndTheGameStartsEmpty) {
    struct Case {
        const char* name;
        std::string content;
    };
    // The second case begins like a real database: 16 bytes of SQLite's file signature and a page
    // size of 0x1000, or 4096. The length 18 is given because the literal holds zero bytes that
    // would otherwise end it. With 200 bytes of filler the file has 218 bytes, far less than one
    // page.
    const Case cases[] = {
        {"text", "this is not a database, it was edited by hand\n"},
        {"truncated header", std::string("SQLite format 3\0\x10\x00", 18) + std::string(200, '\x7f')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // Files set aside by the case before are removed, so that the count of one below belongs
        // to this case.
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
        // Compared byte for byte: the file is to be renamed, not repaired or rewritten.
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
    // One row gets a text where a bool belongs, the other a kind the loader does not know. Each
    // costs one message and is skipped, and the good row still loads.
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
    // A folder cannot be made beneath a plain file, not even by root, so this fails whoever runs
    // the test.
    SqliteStoreBackend backend(dir / "taken" / "saves", [this](const std::string& m) { messages.push_back(m); });
    EXPECT_FALSE(backend.usable());
    // Without a folder the backend still takes calls: a save returns false and a load returns an
    // empty map.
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

// A file that cannot be opened gives an empty string, the same as an empty file, so a caller that
// must tell them apart asks for existence as well.
std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every name in the folder with its mode and contents.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    // Looks at one level, without going into subfolders. Comparing two snapshots shows a file that
    // was added, removed, changed or given another mode.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        out[e.path().filename().string()] =
            std::to_string(static_cast<int>(fs::status(e.path()).permissions())) + ":" + contentsOf(e.path());
    // The iterator does not list the folder itself, so its mode is stored under ".", a name that
    // no entry can have.
    out["."] = std::to_string(static_cast<int>(fs::status(dir).permissions()));
    return out;
}

std::vector<std::string> keysOnDisk(const fs::path& file) {
    sqlite3* db = nullptr;
    std::vector<std::string> keys;
    // Opened read-only, so that looking at the save does not create or alter it.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return keys;
    sqlite3_stmt* q = nullptr;
    // If the statement cannot be prepared, for instance because there is no such table, q stays
    // null: the loop does not run, finalize accepts the null and the list comes back empty.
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
    // Without the folder's write bit an ordinary user can make no journal, -wal or -shm file
    // beside the save.
    auto readOnlyFolder = [&] {
        fs::permissions(file, fs::perms(0444));
        fs::permissions(dir, fs::perms(0555));
        return true;
    };
    // The folder's bit is enough: removing a file needs write permission on its folder, not on the
    // file.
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
                // The inner block closes the database before the checks, since closing the last
                // connection is what folds the WAL into the file and removes the files beside it.
                auto backend = open();
                ASSERT_TRUE(backend.save("game", {{"stc2", rt::Value{true}}, {"countTimes", rt::Value{std::int64_t{4}}}}));
            }
            // Bytes 18 and 19 of a SQLite header are the write and read versions, and 2 stands for
            // WAL. Without this check the case could turn into a repeat of the hand-made one.
            ASSERT_EQ(contentsOf(file).substr(18, 2), std::string("\x02\x02")) << "not in WAL mode";
            for (const char* beside : {"-wal", "-shm"}) ASSERT_FALSE(fs::exists(fs::path(file.string() + beside)));
            messages.clear();
        } else {
            writeSaveByHand(file, "INSERT INTO entries VALUES ('game', 'stc2', 'bool', 1), ('game', 'countTimes', 'int', 4);");
        }
        // Setting the immutable flag needs privileges and a file system that knows it. Where it
        // fails, this case is passed over with a printed line and the others still run.
        if (!c.lock()) {
            std::printf("(skipped '%s': not possible on this file system)\n", c.name);
            continue;
        }
        // Taken after the lock, so that the modes the lock sets are part of the picture.
        auto before = snapshot(dir);
        {
            auto backend = open();
            EXPECT_EQ(backend.load("game"),
                      (rt::StoreMap{{"countTimes", rt::Value{std::int64_t{4}}}, {"stc2", rt::Value{true}}}));
            EXPECT_FALSE(backend.usable());
            // Two saves are refused, but the message count below is one: the player is told once
            // for each backend, not for each save.
            EXPECT_FALSE(backend.save("game", {{"stc3", rt::Value{true}}}));
            EXPECT_FALSE(backend.save("game", {{"stc4", rt::Value{true}}}));
        }
        // Unlocked before the first ASSERT that follows, because an early return would leave a
        // folder that TearDown cannot delete.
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
        // Two of the four rows can be read, `good` and `gone`; `bad` and `alien` are missing from
        // the map.
        EXPECT_EQ(map.size(), 2u);
        map.erase("gone");
        map["new"] = rt::Value{true};
        ASSERT_TRUE(backend.save("game", map));
        // Saved twice, because the second save must spare the unread rows just as the first did.
        ASSERT_TRUE(backend.save("game", map));
    }
    // `gone` was erased from the map and is deleted; `bad` and `alien` were not in the map either,
    // but they stay, because the load could not read them.
    EXPECT_EQ(keysOnDisk(dir / SqliteStoreBackend::kFileName),
              (std::vector<std::string>{"alien", "bad", "good", "new"}));
}

TEST_F(SaveDir, ASaveTableOfAnotherShapeIsSetAsideOnce) {
    // Both have the four expected column names, so a look at the names would not tell them apart
    // from a proper save: the first lacks the primary key and the second is a view.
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
        // Saved three times, because the new file made after the first was set aside must not be
        // set aside in its turn.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(backend.save("game", {{"stc2", rt::Value{true}}}));
        EXPECT_EQ(backend.load("game"), (rt::StoreMap{{"stc2", rt::Value{true}}}));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("moved to"), std::string::npos) << messages[0];
        EXPECT_EQ(asideFiles().size(), 1u);
    }
}

TEST_F(SaveDir, TheSaveFolderIsMadePrivateAndAnExistingOneKeepsItsMode) {
    {
        // Two levels are missing here, and both must come out with mode 0700.
        SqliteStoreBackend backend(dir / "new" / "saves", [this](const std::string& m) { messages.push_back(m); });
        EXPECT_TRUE(backend.usable());
    }
    EXPECT_EQ(fs::status(dir / "new" / "saves").permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(dir / "new").permissions(), fs::perms(0700));
    // An uncommon mode, so that a change to 0700 or to a usual default would show.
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
    // SQLite takes a file of zero bytes for a new database, so there is nothing to rescue and
    // nothing to report.
    auto backend = open();
    EXPECT_TRUE(backend.load("game").empty());
    EXPECT_TRUE(backend.save("game", {{"ft", rt::Value{true}}}));
    EXPECT_EQ(backend.load("game").size(), 1u);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(asideFiles().empty());
}

namespace {

// The progress that the full disk and WAL tests start from. Their refused saves write stc3, which
// is not in here, so a save that slipped through would show in the next load.
const rt::StoreMap kProgress = {{"countTimes", rt::Value{std::int64_t{4}}}, {"stc2", rt::Value{true}}};

// Every save file beside the save: what a start may have set aside.
bool onlyTheSave(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".unreadable-") != std::string::npos) return false;
    return true;
}

}  // namespace

// A full disk is no damage: the save is played as it is, the player hears once that
// progress is not kept from now on, nothing is renamed or emptied, and the first save
// after room is made again writes it all.
TEST_F(SaveDir, AFullDiskKeepsTheSaveAndItIsWrittenOnceThereIsRoom) {
    struct Case {
        const char* name;
        std::function<void()> make;  // the save on disk before the disk fills up
        rt::StoreMap progress;       // what a start reads from it
    };
    const fs::path file = dir / SqliteStoreBackend::kFileName;
    const Case cases[] = {
        // The game's own save opens without a write: the saves are what fail.
        {"the game's own save", [&] { ASSERT_TRUE(open().save("game", kProgress)); }, kProgress},
        // A save in another journal mode needs a write to open: the start fails.
        {"a save made by hand",
         [&] { writeSaveByHand(file, "INSERT INTO entries VALUES ('game', 'stc2', 'bool', 1), ('game', 'countTimes', 'int', 4);"); },
         kProgress},
        {"no save yet", [] {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The backend or connection used in here is closed when it returns, so the bytes read
        // below are those of a finished file.
        c.make();
        messages.clear();
        // Kept apart from the contents, because an absent file also reads as an empty string.
        const bool existed = fs::exists(file);
        const std::string before = contentsOf(file);
        {
            // The backends are declared after the shim and so are destroyed before it, and the
            // last load after this block runs without it.
            hm_test::FullDiskVfs disk;
            disk.fill(true);
            // Started twice: the first start on a full disk must leave nothing behind that makes
            // the second one behave differently.
            for (int start = 0; start < 2; ++start) {
                SCOPED_TRACE("start " + std::to_string(start + 1));
                messages.clear();
                auto backend = open();
                EXPECT_EQ(backend.load("game"), c.progress);
                // Three refused saves, but one message for the whole start.
                for (int i = 0; i < 3; ++i) EXPECT_FALSE(backend.save("game", {{"stc3", rt::Value{true}}}));
                ASSERT_EQ(messages.size(), 1u) << messages.back();
                EXPECT_NE(messages[0].find("the disk is full: progress from now on is not saved"), std::string::npos)
                    << messages[0];
                EXPECT_TRUE(onlyTheSave(dir)) << "the save was set aside";
                EXPECT_EQ(fs::exists(file), existed);
                if (existed) {
                    // EXPECT_TRUE on the comparison keeps a failure from printing the binary file,
                    // which EXPECT_EQ would do.
                    EXPECT_TRUE(contentsOf(file) == before) << "the save was changed";
                }
            }
            messages.clear();
            // This one backend lives through the change: refused while the disk is full, it must
            // write again without a restart once there is room. That makes two messages, one for
            // the full disk and one for the recovery.
            auto backend = open();
            rt::StoreMap progress = backend.load("game");
            EXPECT_FALSE(backend.save("game", progress));
            disk.fill(false);
            progress["stc3"] = rt::Value{true};
            EXPECT_TRUE(backend.save("game", progress)) << "not written again once there was room";
            ASSERT_EQ(messages.size(), 2u);
            EXPECT_NE(messages[1].find("written again"), std::string::npos) << messages[1];
        }
        // With no save yet, the start read nothing, so stc3 alone is expected; in the other cases
        // it joins the two earlier entries.
        rt::StoreMap expected = c.progress;
        expected["stc3"] = rt::Value{true};
        EXPECT_EQ(open().load("game"), expected);
    }
}

namespace {

// A small file system of its own that fills up, where the test may mount one.
class FullFileSystem : public SaveDir {
protected:
    void SetUp() override {
        SaveDir::SetUp();
        disk = dir / "disk";
        fs::create_directories(disk);
        // Needs the right to mount. A skip here keeps the test body from running, but TearDown
        // still runs, which is why `mounted` is set after the mount has worked.
        if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k,mode=0700") != 0)
            GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(errno)
                         << "); the full disk is tried through SQLite's VFS instead";
        mounted = true;
    }
    void TearDown() override {
        // Unmounted before the base class removes the folder, since a mount point cannot be
        // deleted. MNT_DETACH takes it out of the tree even if something still has a file open on
        // it.
        if (mounted) ::umount2(disk.c_str(), MNT_DETACH);
        SaveDir::TearDown();
    }
    SqliteStoreBackend openOnDisk() {
        return SqliteStoreBackend(disk / "save", [this](const std::string& m) { messages.push_back(m); });
    }
    // Writes a file until the file system says it is full.
    void fill() {
        std::FILE* f = std::fopen((disk / "filler").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::string block(4096, 'x');
        // Flushed after each block, because fwrite may just fill the stdio buffer and report
        // success although the disk has no room left.
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
        }
        std::fclose(f);
        struct statvfs st{};
        ASSERT_EQ(::statvfs(disk.c_str(), &st), 0);
        // Less than two blocks of 4096 bytes may be left for ordinary users.
        ASSERT_LT(st.f_bavail * st.f_frsize, 8192u) << "the disk did not fill";
    }

    fs::path disk;
    bool mounted{false};
};

}  // namespace

TEST_F(FullFileSystem, ASaveOnAFullFileSystemIsPlayedAndNeverSetAside) {
    struct Case {
        const char* name;
        bool killed;  // the last run ended without a close: its changes are in the WAL
    };
    const Case cases[] = {{"closed cleanly", false}, {"killed after its last save", true}};
    const fs::path file = disk / "save" / SqliteStoreBackend::kFileName;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(disk / "save");
        // The filler of the case before has to go first, or the child would have no room for its
        // save.
        fs::remove(disk / "filler");
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            bool ok = false;
            {
                // The inner block matters: _exit runs no destructors, so the backend has to be
                // destroyed here for the run to count as closed cleanly.
                SqliteStoreBackend backend(disk / "save", [](const std::string&) {});
                ok = backend.save("game", kProgress);
                if (ok && c.killed) raise(SIGKILL);
            }
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The conditional binds last: a killed child must have died by a signal, the other must
        // have exited with 0.
        ASSERT_TRUE(c.killed ? WIFSIGNALED(status) : WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // The -wal file must be there exactly when the child was killed, otherwise the two cases
        // would test the same thing.
        ASSERT_EQ(fs::exists(fs::path(file.string() + "-wal")), c.killed);
        const std::string before = contentsOf(file);
        fill();
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE("start " + std::to_string(start + 1));
            messages.clear();
            auto backend = openOnDisk();
            EXPECT_EQ(backend.load("game"), kProgress);
            EXPECT_FALSE(backend.save("game", {{"stc3", rt::Value{true}}}));
            ASSERT_EQ(messages.size(), 1u) << messages.back();
            EXPECT_NE(messages[0].find("the disk is full: progress from now on is not saved"), std::string::npos)
                << messages[0];
            EXPECT_TRUE(onlyTheSave(disk / "save")) << "the save was set aside";
            // A WAL left by a kill may be checkpointed into the file: the same save.
            if (!c.killed) {
                EXPECT_TRUE(contentsOf(file) == before) << "the save was changed";
            }
        }
        messages.clear();
        {
            // Opened while the disk is still full and kept while the filler is removed, so the
            // same backend has to find its way back to writing.
            auto backend = openOnDisk();
            rt::StoreMap progress = backend.load("game");
            fs::remove(disk / "filler");
            progress["stc3"] = rt::Value{true};
            EXPECT_TRUE(backend.save("game", progress)) << "not written again once there was room";
        }
        rt::StoreMap expected = kProgress;
        expected["stc3"] = rt::Value{true};
        EXPECT_EQ(openOnDisk().load("game"), expected);
    }
}

namespace {

// What a start read and said, as a child process hands it back.
struct Seen {
    std::string loaded;
    std::vector<std::string> messages;
};

// Makes one line of key=value; pairs, in the map's order, which can pass through a pipe. Both
// sides of the comparison go through here, so equal maps give equal text.
std::string describe(const rt::StoreMap& map) {
    std::string out;
    for (const auto& [key, value] : map) out += key + "=" + rt::toText(value) + ";";
    return out;
}

}  // namespace

// The progress of a run killed after its last save lies in the WAL; with the folder and
// the files read-only to the player and no -shm file, it is read all the same, from a
// private copy, and nothing on disk changes.
TEST_F(SaveDir, AReadOnlySaveWithItsProgressInTheWalAndNoShmFileIsPlayed) {
    const fs::path file = dir / SqliteStoreBackend::kFileName;
    pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        SqliteStoreBackend backend(dir, [](const std::string&) {});
        // Killed after both saves have succeeded. The second one replaces the whole store, so what
        // must be read later is the last state in the WAL, not the first.
        if (backend.save("game", {{"stc2", rt::Value{true}}}) && backend.save("game", kProgress)) raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer could not save";
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
    // SQLite would normally build this file again, but the read-only folder set up below does not
    // allow that.
    fs::remove(file.string() + "-shm");
    // Where the private copy goes: it must be gone afterwards.
    const fs::path tmp = dir.string() + "-tmp";
    fs::create_directories(tmp);
    // Open to every user with the sticky bit, as /tmp commonly is, so that the unprivileged child
    // can write there.
    fs::permissions(tmp, fs::perms(01777));
    for (const auto& e : fs::directory_iterator(dir)) fs::permissions(e.path(), fs::perms(0444));
    fs::permissions(dir, fs::perms(0555));
    auto before = snapshot(dir);

    // Root may write anywhere: the player is played by an unprivileged user where the
    // test can switch to one.
    const bool root = geteuid() == 0;
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t player = fork();
    ASSERT_GE(player, 0);
    if (player == 0) {
        ::close(pipeFds[0]);
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. 77 is this test's own code for a failed switch, and the parent turns it into a
        // skip.
        if (root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(77);
        // Set in the child, so the environment of the test program itself stays as it was.
        setenv("TMPDIR", tmp.c_str(), 1);
        std::string out;
        {
            SqliteStoreBackend backend(dir, [&](const std::string& m) { out += m + "\n"; });
            // The loaded map is put in front of what was said while opening and loading, so the
            // parent finds it on the first line.
            out = describe(backend.load("game")) + "\n" + out;
            // A save that worked would add a line of its own and so break the count of one message
            // below.
            if (backend.save("game", {{"stc3", rt::Value{true}}})) out += "saved\n";
        }
        (void)!write(pipeFds[1], out.data(), out.size());
        _exit(0);
    }
    ::close(pipeFds[1]);
    std::string got;
    char buf[4096];
    // Read to the end before waiting: a child blocked on a full pipe would not exit, and the
    // parent would wait for it without end. The end comes when the child exits, because the parent
    // has closed its own write end.
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    waitpid(player, &status, 0);
    // Done before the skip and the assertions, which may return early and leave a folder that
    // TearDown cannot delete.
    fs::permissions(dir, fs::perms(0700));
    // Noted now, because the folder is deleted on the next line and the check comes last.
    const bool emptyTmp = fs::is_empty(tmp);
    fs::remove_all(tmp);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot switch to an unprivileged user";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    Seen seen;
    std::size_t eol = got.find('\n');
    seen.loaded = got.substr(0, eol);
    // Each message ends with a line break, so `next` is found each time. For "a=1;\nfull\n", eol
    // is 4, the first piece is the text from 5 up to 9, and `at` becomes 10, the size, which ends
    // the loop.
    for (std::size_t at = eol + 1, next; at < got.size(); at = next + 1) {
        next = got.find('\n', at);
        seen.messages.push_back(got.substr(at, next - at));
    }
    EXPECT_EQ(seen.loaded, describe(kProgress));
    ASSERT_EQ(seen.messages.size(), 1u) << got;
    EXPECT_NE(seen.messages[0].find("read-only"), std::string::npos) << seen.messages[0];
    EXPECT_NE(seen.messages[0].find("cannot be kept"), std::string::npos) << seen.messages[0];
    auto after = snapshot(dir);
    after["."] = before["."];  // the test itself gave the folder back its write bit
    EXPECT_TRUE(after == before) << "something changed on disk";
    EXPECT_TRUE(emptyTmp) << "the private copy was left behind";
}

#ifdef HM_GAME_BINARY
// Past the file size limit of the process (ulimit -f) a write must fail like any other,
// with the usual message, rather than kill the game; the save is left as it was.
TEST_F(SaveDir, AFileSizeLimitFailsTheWriteAndTheGameSaysSo) {
    const fs::path scenario = dir / "save.scn";
    { std::ofstream(scenario) << "store stc2 true\nlaunch\n"; }
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        ::close(pipeFds[0]);
        // Both streams go into one pipe, so the message and the result line can be looked for in
        // the same text.
        dup2(pipeFds[1], 1);
        dup2(pipeFds[1], 2);
        // An ignored signal stays ignored across exec, so the default, which ends the process, is
        // set here. The game then has to deal with the signal by itself.
        std::signal(SIGXFSZ, SIG_DFL);
        // 1024 bytes as soft and hard limit alike, so an unprivileged process cannot raise it
        // again. The limit concerns files, not the pipe, so the output still gets through.
        struct rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string saves = (dir / "saves").string();
        execl(HM_GAME_BINARY, HM_GAME_BINARY, "--headless", "--scenario", scenario.c_str(), "--save-dir", saves.c_str(),
              static_cast<char*>(nullptr));
        // Reached when execl fails; 127 then breaks the check for exit code 1 in the parent.
        _exit(127);
    }
    ::close(pipeFds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    waitpid(game, &status, 0);
    // An unhandled SIGXFSZ would show up here as death by a signal.
    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status) << "\n" << out;
    ASSERT_TRUE(WIFEXITED(status));
    // The save that failed makes the scenario count as failed, so 1 is the expected exit code and
    // belongs with the "0 passed, 1 failed" line below.
    EXPECT_EQ(WEXITSTATUS(status), 1) << out;
    EXPECT_NE(out.find("the file size limit of this process (ulimit -f) is reached: progress from now on is not saved"), std::string::npos) << out;
    EXPECT_NE(out.find("0 passed, 1 failed"), std::string::npos) << out;
}
#endif
