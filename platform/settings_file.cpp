#include "platform/settings_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/paths.h"
#include "platform/regular_file.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBadLinesShown = 5;

constexpr int kMinFrameRate = 1, kMaxFrameRate = 240;

// A frame rate the game runs at: a whole number in range, nothing else.
std::optional<int> frameRateIn(const std::string& text) {
    int rate = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), rate);
    if (ec != std::errc{} || p != text.data() + text.size() || rate < kMinFrameRate || rate > kMaxFrameRate)
        return std::nullopt;
    return rate;
}

// Every key the game reads. A line with any other key would be dropped in silence, so
// it is reported instead: a misspelt key is a value the player thinks is set.
constexpr std::string_view kKnownKeys[] = {
    "appId",
    "frameRate",
    "deviceMaker",
    "ad.appId",
    "ad.bannerId",
    "ad.interstitialId",
    "ad.videoId",
    "ad.splashId",
    "store.appId",
    "store.appKey",
    "link.review.ios",
    "link.review.android",
    "link.store",
    "link.crosspromo.ios",
    "link.crosspromo.android",
    "probe.url",
};

// Settings are a few hundred bytes; a file far past that is not a settings file.
constexpr std::size_t kMaxSettingsBytes = 1u << 20;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool sameButCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A key as a message may quote it: short, and no byte that could upset a terminal.
std::string quoted(std::string_view key) {
    constexpr std::size_t kLimit = 60;
    static const char hex[] = "0123456789abcdef";
    std::string out = "'";
    for (std::size_t i = 0; i < key.size() && i < kLimit; ++i) {
        auto c = static_cast<unsigned char>(key[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (key.size() > kLimit) out += "...";
    return out + "'";
}

// Reads `key = value` lines into `settings` (later lines win). Blank lines and lines
// starting with '#' or ';' are comments. Every other line that does not set a known
// key to a value goes to `bad` with its number and what is wrong with it; values never
// do (one is a secret). Returns how many lines set a value.
int parseSettings(std::string_view text, rt::Settings& settings, std::vector<std::pair<int, std::string>>& bad) {
    // An editor's byte order mark would otherwise become part of the first key.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    int taken = 0;
    int lineNo = 0;
    for (std::size_t pos = 0; pos <= text.size();) {
        std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = trimmed(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line[0] == '[') {
            bad.emplace_back(lineNo, "a [section] line; settings have no sections");
            continue;
        }
        std::size_t eq = line.find('=');
        std::string_view key = eq == std::string_view::npos ? std::string_view{} : trimmed(line.substr(0, eq));
        if (key.empty()) {
            bad.emplace_back(lineNo, "not a 'key = value' line");
            continue;
        }
        const auto* known = std::find(std::begin(kKnownKeys), std::end(kKnownKeys), key);
        if (known == std::end(kKnownKeys)) {
            std::string what = "unknown setting " + quoted(key);
            for (std::string_view k : kKnownKeys)
                if (sameButCase(k, key)) what += " (keys are case-sensitive: " + quoted(k) + ")";
            bad.emplace_back(lineNo, what);
            continue;
        }
        std::string_view value = trimmed(line.substr(eq + 1));
        if (value.empty()) {
            bad.emplace_back(lineNo, "setting " + quoted(key) + " has no value");
            continue;
        }
        settings.set(std::string(key), std::string(value));
        ++taken;
    }
    return taken;
}

}  // namespace

bool readSettingsFile(const fs::path& file, rt::Settings& settings, bool optional,
                      const Report& report) {
    const char* instead = optional ? "; ignored" : "; using built-in values";
    FileText read = readRegularFile(file, kMaxSettingsBytes);
    if (read.missing) {
        if (!optional) report("settings file " + file.string() + " not found" + instead);
        return false;
    }
    if (!read.error.empty()) {
        report("settings file " + file.string() + " cannot be read (" + read.error + ")" + instead);
        return false;
    }
    std::vector<std::pair<int, std::string>> bad;
    int taken = parseSettings(read.text, settings, bad);
    // A file of garbage gives a few lines and a count, not a line of output for each.
    for (std::size_t i = 0; i < bad.size() && i < kBadLinesShown; ++i)
        report(file.string() + ":" + std::to_string(bad[i].first) + ": " + bad[i].second + "; ignored");
    if (bad.size() > kBadLinesShown)
        report(file.string() + ": " + std::to_string(bad.size() - kBadLinesShown) +
               " more lines that are not a known 'key = value'; ignored");
    // The shipped file is where the services' identifiers and the links come from: one
    // that sets nothing leaves them all unset, which the player would only see as
    // buttons that do nothing.
    if (taken == 0 && !optional) report("settings file " + file.string() + " sets nothing" + instead);
    return true;
}

std::string appIdOf(const rt::Settings& settings) {
    std::string id = settings.get("appId", kDefaultAppId);
    return isSafeAppId(id) ? id : std::string(kDefaultAppId);
}

int frameRateOf(const rt::Settings& settings) {
    if (!settings.has("frameRate")) return rt::kDefaultFrameRate;
    return frameRateIn(settings.get("frameRate")).value_or(rt::kDefaultFrameRate);
}

rt::Settings loadSettings(const fs::path& programDir, bool userOverride, const Report& report) {
    rt::Settings settings;
    readSettingsFile(programDir / kSettingsFile, settings, false, report);
    auto checkAppId = [&] {
        if (!settings.has("appId") || isSafeAppId(settings.get("appId"))) return;
        std::size_t length = settings.get("appId").size();
        if (length > kMaxAppIdLength)
            report("setting appId is " + std::to_string(length) + " characters long, more than the " +
                   std::to_string(kMaxAppIdLength) + " allowed; using " + kDefaultAppId);
        else
            report(std::string("setting appId may hold only letters, digits, '.', '-' and '_'; using ") +
                   kDefaultAppId);
        settings.set("appId", kDefaultAppId);
    };
    checkAppId();
    if (userOverride) {
        fs::path dir = configDir(appIdOf(settings));
        if (!dir.empty()) readSettingsFile(dir / kSettingsFile, settings, true, report);
        checkAppId();
    }
    // Any value that is not a whole number in range is said, not silently replaced.
    if (settings.has("frameRate") && !frameRateIn(settings.get("frameRate"))) {
        report("setting frameRate must be a whole number from " + std::to_string(kMinFrameRate) + " to " +
               std::to_string(kMaxFrameRate) + "; using " + std::to_string(rt::kDefaultFrameRate));
        settings.set("frameRate", std::to_string(rt::kDefaultFrameRate));
    }
    return settings;
}

}  // namespace platform
