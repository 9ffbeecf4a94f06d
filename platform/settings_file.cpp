#include "platform/settings_file.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/paths.h"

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

}  // namespace

bool readSettingsFile(const fs::path& file, rt::Settings& settings, bool optional,
                      const Report& report) {
    const char* instead = optional ? "; ignored" : "; using built-in values";
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) {
        if (!optional) report("settings file " + file.string() + " not found" + instead);
        return false;
    }
    // A directory opens as a stream that reads nothing: it is said, not taken for an
    // empty file.
    if (fs::is_directory(status)) {
        report("settings file " + file.string() + " cannot be read (it is a directory)" + instead);
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        report("settings file " + file.string() + " cannot be read" + instead);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        report("settings file " + file.string() + " cannot be read" + instead);
        return false;
    }
    std::vector<int> bad = settings.parse(text.str());
    // A file of garbage gives a few lines and a count, not a line of output for each.
    for (std::size_t i = 0; i < bad.size() && i < kBadLinesShown; ++i)
        report(file.string() + ":" + std::to_string(bad[i]) + ": not a 'key = value' line; ignored");
    if (bad.size() > kBadLinesShown)
        report(file.string() + ": " + std::to_string(bad.size() - kBadLinesShown) +
               " more lines that are not 'key = value'; ignored");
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
