// Settings files, the checks on values that reach paths, and which web addresses the
// system browser may be handed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/paths.h"
#include "platform/settings_file.h"
#include "platform/url.h"
#include "platform/runner/runner.h"

namespace fs = std::filesystem;

namespace {

// Checks how the shipped and the player's settings files are found, merged and complained about,
// and which application ids and web addresses are accepted. The fixture builds a temporary root
// with a program folder for the shipped file and points XDG_CONFIG_HOME at a config folder beneath
// it, so the real user's settings stay out of the tests. A test writes one or both files, calls
// load and looks at the values and at the collected messages. Many tests count those messages, so
// a complaint too many fails just like a missing one. The last tests work on plain strings and on
// the settings file in the source tree.
class SettingsDirs : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = platform::runner::freshTempDir("hm-settings").string();
        ASSERT_FALSE(pattern.empty());
        root = pattern;
        fs::create_directories(root / "program");
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // "Not set" is kept apart from "set to nothing", because TearDown has to restore the one
        // or the other.
        oldConfig = old ? std::optional<std::string>(old) : std::nullopt;
        // The config folder itself is not made here; write() makes it for the tests that need a
        // player's file.
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    }
    void TearDown() override {
        if (oldConfig) setenv("XDG_CONFIG_HOME", oldConfig->c_str(), 1);
        else unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(root);
    }
    // Replaces what the file held before. The stream is a temporary, so the text is flushed and
    // the file closed before the caller goes on to load it.
    void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // With `user` false the player's file is left out. Messages are appended to those of earlier
    // loads, so a table that counts them has to clear the list for each case.
    rt::Settings load(bool user) {
        return platform::loadSettings(root / "program", user, [this](const std::string& m) { messages.push_back(m); });
    }

    fs::path root;
    std::optional<std::string> oldConfig;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(SettingsDirs, TheUsersFileOverridesTheShippedOneKeyByKey) {
    write(root / "program/settings.ini", "appId = com.example.game\nframeRate = 30\nlink.store = https://a.example\n");
    // The folder carries the appId that the shipped file sets, so the shipped file decides where
    // the player's is looked for.
    write(root / "config/com.example.game/settings.ini", "link.store = https://b.example\n");
    rt::Settings user = load(true);
    EXPECT_EQ(user.get("link.store"), "https://b.example");
    // The player's file does not name frameRate, so the shipped value shows through.
    EXPECT_EQ(platform::frameRateOf(user), 30);
    rt::Settings shipped = load(false);
    EXPECT_EQ(shipped.get("link.store"), "https://a.example");
    EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsDirs, BadLinesAreReportedWithFileAndLineAndTheRestIsRead) {
    write(root / "program/settings.ini", "# comment\nappId = com.example.game\nthis line has no equals sign\nprobe.url = http://example.org\n");
    rt::Settings s = load(false);
    EXPECT_EQ(s.get("probe.url"), "http://example.org");
    ASSERT_EQ(messages.size(), 1u);
    // The comment line is counted too, which makes the bad line number 3.
    EXPECT_NE(messages[0].find("settings.ini:3:"), std::string::npos) << messages[0];
}

TEST_F(SettingsDirs, AMissingShippedFileIsSaidAndDefaultsHold) {
    // Neither file exists, yet one message is expected: a player without a settings file is the
    // ordinary case and nothing is said about it.
    rt::Settings s = load(true);
    EXPECT_EQ(platform::appIdOf(s), platform::kDefaultAppId);
    EXPECT_EQ(platform::frameRateOf(s), rt::kDefaultFrameRate);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("not found"), std::string::npos);
}

// A settings file that is there but cannot be read is said, like a missing shipped one,
// and the other file still counts.
TEST_F(SettingsDirs, ASettingsFileThatIsADirectoryIsSaidAndTheOtherStillCounts) {
    struct Case {
        const char* name;
        fs::path directory;  // made a directory
        fs::path file;       // written as a file
        std::string probe;   // what probe.url reads afterwards
    };
    // No file in this table sets appId, so the player's file is looked for under the default id.
    const Case cases[] = {
        {"the shipped file", "program/settings.ini", "config/com.hollowmere.game/settings.ini", "http://user.example"},
        {"the user's file", "config/com.hollowmere.game/settings.ini", "program/settings.ini", "http://shipped.example"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // Both folders are built anew, because the path that is a directory in one case is a plain
        // file in the next.
        fs::remove_all(root / "program");
        fs::remove_all(root / "config");
        fs::create_directories(root / c.directory);
        write(root / c.file, "probe.url = " + c.probe + "\n");
        rt::Settings s = load(true);
        EXPECT_EQ(s.get("probe.url"), c.probe);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find((root / c.directory).string()), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("is a directory"), std::string::npos) << messages[0];
    }
}

TEST_F(SettingsDirs, ValuesThatWouldMisleadThePlatformAreReplaced) {
    struct Case {
        const char* line;
        std::string appId;
        int frameRate;
    };
    // A number is taken whole or not at all: 30.5 does not pass as 30, and 2147483648, one more
    // than a 32-bit int holds, must not wrap round. A refused rate gives 30.
    const Case cases[] = {
        {"appId = ../../etc", platform::kDefaultAppId, 30},
        {"appId = com/evil", platform::kDefaultAppId, 30},
        {"frameRate = 0", "com.hollowmere.game", 30},
        {"frameRate = 100000", "com.hollowmere.game", 30},
        {"frameRate = 60", "com.hollowmere.game", 60},
        {"frameRate = abc", "com.hollowmere.game", 30},
        {"frameRate = 30.5", "com.hollowmere.game", 30},
        {"frameRate = 2147483648", "com.hollowmere.game", 30},
        {"frameRate = -30", "com.hollowmere.game", 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        messages.clear();
        write(root / "program/settings.ini", std::string("appId = com.hollowmere.game\n") + c.line + "\n");
        rt::Settings s = load(false);
        EXPECT_EQ(platform::appIdOf(s), c.appId);
        EXPECT_EQ(platform::frameRateOf(s), c.frameRate);
        // False for the `frameRate = 60` row alone. The other eight rows expect 30, so they must
        // leave a message.
        bool changed = c.frameRate != 60 || c.appId != "com.hollowmere.game";
        EXPECT_EQ(!messages.empty(), changed);
    }
}

TEST_F(SettingsDirs, AnOverLongAppIdIsRefusedForItsLength) {
    // Made of a permitted letter, so that its length is the one reason left to refuse it.
    write(root / "program/settings.ini", "appId = " + std::string(300, 'a') + "\n");
    rt::Settings s = load(false);
    EXPECT_EQ(platform::appIdOf(s), platform::kDefaultAppId);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("300 characters"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("128"), std::string::npos) << messages[0];
}

TEST_F(SettingsDirs, AFileOfBadLinesGivesAFewLinesAndACount) {
    std::string text = "appId = com.example.game\n";
    for (int i = 0; i < 100000; ++i) text += "garbage\n";
    write(root / "program/settings.ini", text);
    rt::Settings s = load(false);
    EXPECT_EQ(platform::appIdOf(s), "com.example.game");
    ASSERT_EQ(messages.size(), 6u);
    EXPECT_NE(messages[0].find("settings.ini:2:"), std::string::npos) << messages[0];
    EXPECT_NE(messages[5].find("99995 more lines"), std::string::npos) << messages[5];
}

// Every line that sets nothing is said with its file and line, so that a value the
// player believes set is never dropped in silence; the value itself is never shown.
TEST_F(SettingsDirs, EveryLineThatSetsNothingIsSaidWithItsLine) {
    struct Case {
        const char* name;
        std::string text;       // after "appId = com.example.game\n" on line 1
        int frameRate;          // what the run uses
        const char* says;       // part of the one message, "" for none
    };
    const Case cases[] = {
        {"a known key", "frameRate = 60\n", 60, ""},
        {"a comment of either kind", "# frameRate = 60\n; frameRate = 60\n", 30, ""},
        {"a key in the wrong case", "framerate = 60\n", 30, "settings.ini:2: unknown setting 'framerate' (keys are case-sensitive: 'frameRate')"},
        {"an unknown key", "frameRat = 60\n", 30, "settings.ini:2: unknown setting 'frameRat'"},
        {"a section line", "[game]\nframeRate = 60\n", 60, "settings.ini:2: a [section] line"},
        {"an empty value", "frameRate = 60\nframeRate =\n", 60, "settings.ini:3: setting 'frameRate' has no value"},
        {"a line without '='", "frameRate 60\n", 30, "settings.ini:2: not a 'key = value' line"},
        {"a control character in a key", std::string("frame\x1b[2JRate = 60\n"), 30, "unknown setting 'frame\\x1b[2JRate'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        write(root / "program/settings.ini", "appId = com.example.game\n" + c.text);
        rt::Settings s = load(false);
        EXPECT_EQ(platform::frameRateOf(s), c.frameRate);
        EXPECT_EQ(platform::appIdOf(s), "com.example.game");
        // An empty text would be found in whatever message there is, so the silent cases are
        // checked by the list being empty.
        if (*c.says == '\0') {
            // front() is evaluated just when the expectation fails, that is, when there is a
            // message to show.
            EXPECT_TRUE(messages.empty()) << messages.front();
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        // In the control character case the message must spell out \x1b as four visible
        // characters, so that no raw escape byte gets into it.
        EXPECT_NE(messages[0].find(c.says), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find((root / "program/settings.ini").string()), std::string::npos) << messages[0];
    }
}

TEST_F(SettingsDirs, AMisspeltSecretKeyIsSaidWithoutItsValue) {
    write(root / "program/settings.ini", "appId = com.example.game\n");
    // The key differs from store.appKey in the case of a single letter, so it sets nothing and
    // get() returns an empty string for the right name.
    write(root / "config/com.example.game/settings.ini", "store.appkey = 0123456789abcdef0123456789abcdef\n");
    rt::Settings s = load(true);
    EXPECT_EQ(s.get("store.appKey"), "");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("settings.ini:1: unknown setting 'store.appkey'"), std::string::npos) << messages[0];
    // Looks for the first 16 of the value's 32 characters, so a shortened value would be caught as
    // well.
    EXPECT_EQ(messages[0].find("0123456789abcdef"), std::string::npos) << messages[0];
}

// Editors on some systems start a UTF-8 file with a byte order mark; the first line is
// read all the same, in the shipped file and in the player's.
TEST_F(SettingsDirs, AByteOrderMarkDoesNotCostTheFirstLine) {
    const std::string bom = "\xEF\xBB\xBF";
    // frameRate comes directly after the mark: if the three bytes stayed on the key, it would be
    // unknown and the rate would be 30.
    write(root / "program/settings.ini", bom + "frameRate = 60\nappId = com.example.game\n");
    write(root / "config/com.example.game/settings.ini", bom + "probe.url = http://user.example\n");
    rt::Settings s = load(true);
    EXPECT_EQ(platform::frameRateOf(s), 60);
    EXPECT_EQ(s.get("probe.url"), "http://user.example");
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The shipped file holds the services' identifiers and the links: without a word, an
// empty one would only show as buttons that do nothing. The player's own file may well
// be empty.
TEST_F(SettingsDirs, AShippedFileThatSetsNothingIsSaid) {
    const std::pair<const char*, const char*> cases[] = {{"empty", ""}, {"only comments", "# nothing here\n\n"}};
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        messages.clear();
        write(root / "program/settings.ini", text);
        // The player's file gets the same text, so the single message must be the one about the
        // shipped file.
        write(root / "config/com.hollowmere.game/settings.ini", text);
        rt::Settings s = load(true);
        EXPECT_EQ(platform::appIdOf(s), platform::kDefaultAppId);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find((root / "program/settings.ini").string() + " sets nothing"), std::string::npos)
            << messages[0];
    }
}

// Only a regular file of a sane size is read. A link to a device, a FIFO or a huge file
// is said by name, at once, and the run goes on with what the other file says.
TEST_F(SettingsDirs, ASettingsFileThatIsNotARegularFileIsSaidAndTheRunGoesOn) {
    struct Case {
        const char* name;
        // Called with a path whose folder exists and whose name is still free, as mkfifo and
        // create_symlink need.
        std::function<void(const fs::path&)> make;
        const char* says;
    };
    // /dev/zero has no end, and opening a FIFO for reading normally blocks until a writer comes,
    // so reading without looking at the file type first would hang the test rather than fail it.
    // The last case is 1048577 bytes long, one more than a MiB.
    const Case cases[] = {
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "it is a device"},
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, "it is a FIFO"},
        {"a link to a FIFO",
         [this](const fs::path& f) {
             ASSERT_EQ(mkfifo((root / "fifo").c_str(), 0600), 0);
             fs::create_symlink(root / "fifo", f);
         },
         "it is a FIFO"},
        {"a file of more than a MiB",
         [](const fs::path& f) { std::ofstream(f) << std::string((1 << 20) + 1, '#'); }, "it is larger than 1 MiB"},
    };
    for (const bool shipped : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (shipped ? " as the shipped file" : " as the player's file"));
            messages.clear();
            fs::remove_all(root / "program");
            fs::remove_all(root / "config");
            // The target of the FIFO link lies in the root itself, outside the two folders removed
            // above, and mkfifo would fail if it were still there.
            fs::remove(root / "fifo");
            // `bad` and `good` swap places with `shipped`. Neither file sets appId, so the
            // player's folder has the default id.
            const fs::path bad = root / (shipped ? "program" : "config/com.hollowmere.game") / "settings.ini";
            const fs::path good = root / (shipped ? "config/com.hollowmere.game" : "program") / "settings.ini";
            fs::create_directories(bad.parent_path());
            c.make(bad);
            write(good, "frameRate = 60\n");
            rt::Settings s = load(true);
            // 60 is not the default, so it proves that the good file was read.
            EXPECT_EQ(platform::frameRateOf(s), 60);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find(bad.string() + " cannot be read (" + c.says), std::string::npos) << messages[0];
        }
    }
}

TEST(AppId, OnlyPlainNamesMayNameADirectory) {
    // Letters of both cases, digits, dot, hyphen and underscore are accepted.
    for (const char* ok : {"com.hollowmere.game", "a", "A-b_c.9"}) EXPECT_TRUE(platform::isSafeAppId(ok)) << ok;
    // The id becomes part of a path, so names that climb, hide or add a level are refused: three
    // of these begin with a dot, one is empty, and the others hold a slash, a space, a backslash
    // or a tilde.
    for (const char* bad : {"", ".", "..", ".hidden", "a/b", "a b", "a\\b", "~user"})
        EXPECT_FALSE(platform::isSafeAppId(bad)) << bad;
    // One character more than the limit of 128 that the message for an over-long id names.
    EXPECT_FALSE(platform::isSafeAppId(std::string(129, 'a')));
}

TEST(WebAddress, OnlyHttpAndHttpsAddressesWithAHostAreOpened) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=x", true},
        {"http://www.wikipedia.org", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"ftp://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nrm", false},
        {"httpx://example.com", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::isWebAddress(c.url), c.opens) << c.url;
}

#ifdef HM_SOURCE_DIR
TEST(ShippedSettings, ReadWithoutComplaintAndHoldEveryKeyTheGameReads) {
    std::vector<std::string> messages;
    rt::Settings s;
    ASSERT_TRUE(platform::readSettingsFile(fs::path(HM_SOURCE_DIR) / "settings.ini", s, false,
                                           [&](const std::string& m) { messages.push_back(m); }));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(platform::isSafeAppId(s.get("appId")));
    // The fallback is 0, so a missing key fails here and cannot pass as the default rate.
    EXPECT_EQ(s.getInt("frameRate", 0), 30);
    EXPECT_TRUE(s.has("deviceMaker"));
    struct Key {
        const char* key;
        std::size_t digits;  // 0: not a number of fixed length
    };
    const Key ids[] = {{"ad.appId", 10},      {"ad.bannerId", 13}, {"ad.interstitialId", 13}, {"ad.videoId", 13},
                       {"ad.splashId", 13},   {"store.appId", 7},  {"store.appKey", 32}};
    for (const auto& k : ids) {
        std::string v = s.get(k.key);
        // A missing key reads as an empty string, whose size of 0 fails this check.
        EXPECT_EQ(v.size(), k.digits) << k.key;
        // store.appKey may hold lower-case hexadecimal digits, the other ids decimal digits alone;
        // npos means that no character lies outside the set.
        EXPECT_EQ(v.find_first_not_of(std::string(k.key) == "store.appKey" ? "0123456789abcdef" : "0123456789"),
                  std::string::npos)
            << k.key;
    }
    for (const char* link : {"link.review.ios", "link.review.android", "link.store", "link.crosspromo.ios",
                             "link.crosspromo.android"})
        EXPECT_TRUE(platform::isWebAddress(s.get(link))) << link << " = " << s.get(link);
    // The probe address is given by scheme and host alone.
    std::string probe = s.get("probe.url");
    // rfind with position 0 looks at the very start and nowhere else, so this is a test for the
    // prefix.
    ASSERT_EQ(probe.rfind("http://", 0), 0u) << probe;
    EXPECT_TRUE(platform::isWebAddress(probe));
    EXPECT_EQ(probe.find_first_of("/:?#", 7), std::string::npos) << probe;
}
#endif
