// The shell's progress on the real save file: what was flushed survives a new process
// and a kill, what was not flushed does not, and a damaged file starts a fresh game.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/sqlite_store.h"
#include "shell/save_keys.h"
#include "shell_fakes.h"
#include "platform/runner/runner.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;

// Runs the whole game over a real SQLite save in a temporary directory that each test gets for
// itself and that is removed afterwards. A run stands for one process: it opens its own backend,
// starts the game up to the title, and closes the file when its scope ends. Tests therefore keep
// the first run in an inner block, and check the next run or the bare file only after it is gone.
class ShellSave : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = platform::runner::freshTempDir("hm-shell-save").string();
        ASSERT_FALSE(pattern.empty());
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// A run of the game in a new "process": a fresh backend over the same directory.
    struct Run {
        // Declared before the device, which keeps a pointer to it, so the backend is destroyed
        // after the stage that uses it.
        platform::SqliteStoreBackend backend;
        Device device;
        explicit Run(const fs::path& dir) : backend(dir, [](const std::string&) {}) {
            // Has to come before the launch, which hands this pointer to the stage; set later, the
            // game would save in memory.
            device.backend = &backend;
            device.toTitle();
        }
    };

    fs::path dir_;
};

TEST_F(ShellSave, FlushedProgressOpensTheStagesOfTheNextRun) {
    {
        Run first(dir_);
        rt::Store& so = first.device.save();
        so.setBool(shell::keys::stageCleared(5), true);
        so.flush();
        shell::countResult(so);
        so.setBool(shell::keys::stageCleared(6), true);  // never flushed
    }
    Run second(dir_);
    second.device.root().gotoAndStop("select");
    rt::Clip* screen = second.device.root().child("select");
    EXPECT_EQ(screen->child("st5")->currentFrame(), 2);
    // Stage 5 was flushed and shows frame 2. Stage 6 was set after the flush and stays at frame 1,
    // so ending a run must not write what is pending.
    EXPECT_EQ(screen->child("st6")->currentFrame(), 1);
    EXPECT_EQ(second.device.save().intOr(shell::keys::kCountTimes, -1), 0)
        << "a count of an earlier run never matters";
}

TEST_F(ShellSave, AKillRightAfterAFlushKeepsItAndLosesOnlyWhatCameAfter) {
    // The parent opens no save before this fork, as SQLite connections must not be carried into a
    // child process.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Run run(dir_);
        rt::Store& so = run.device.save();
        so.setBool(shell::keys::stageCleared(3), true);
        so.flush();
        so.setBool(shell::keys::stageCleared(4), true);
        // This signal cannot be caught, so no destructor runs and nothing pending gets a last
        // chance to be written.
        raise(SIGKILL);
        // Reached only if the signal fails; the parent then sees an ordinary exit and its check
        // for a signal fails.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    platform::SqliteStoreBackend backend(dir_, [](const std::string&) {});
    rt::StoreMap disk = backend.load("test.hollowmere");
    EXPECT_EQ(disk.count("stc3"), 1u);
    EXPECT_EQ(disk.count("stc4"), 0u);
    EXPECT_EQ(disk.count("SplashStartTime"), 1u);
}

TEST_F(ShellSave, ADamagedSaveFileStartsAFreshGame) {
    {
        Run first(dir_);
        first.device.save().setBool(shell::keys::kEndingSeen, true);
        first.device.save().flush();
    }
    {
        // The first run has closed the file by now, and truncating replaces its whole content
        // rather than a part.
        std::ofstream out(dir_ / platform::SqliteStoreBackend::kFileName, std::ios::binary | std::ios::trunc);
        out << "this is not a save file at all, just some garbage bytes \x01\x02\x03";
    }
    Run second(dir_);
    EXPECT_EQ(second.device.root().currentLabel(), "home");
    // Frame 1 means the ending counts as not seen, although the first run had flushed that flag.
    EXPECT_EQ(second.device.root().find("title.badge")->currentFrame(), 1);
    second.device.root().gotoAndStop("select");
    EXPECT_EQ(second.device.root().find("select.st2")->currentFrame(), 1);
    // The fresh save takes writes again.
    rt::StoreMap disk = second.backend.load("test.hollowmere");
    EXPECT_EQ(disk.count("SplashStartTime"), 1u);
}

}  // namespace
}  // namespace shell_test
