#include "platform/settings_file.h"

#include <fstream>
#include <sstream>

#include "platform/paths.h"

namespace platform {

namespace fs = std::filesystem;

bool readSettingsFile(const fs::path& file, rt::Settings& settings, bool optional,
                      const Report& report) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (!optional) report("settings file " + file.string() + " not found; using built-in values");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    for (int line : settings.parse(text.str()))
        report(file.string() + ":" + std::to_string(line) +
               ": not a 'key = value' line; ignored");
    return true;
}

std::string appIdOf(const rt::Settings& settings) {
    std::string id = settings.get("appId", kDefaultAppId);
    return isSafeAppId(id) ? id : std::string(kDefaultAppId);
}

int frameRateOf(const rt::Settings& settings) {
    int rate = settings.getInt("frameRate", rt::kDefaultFrameRate);
    return rate >= 1 && rate <= 240 ? rate : rt::kDefaultFrameRate;
}

rt::Settings loadSettings(const fs::path& programDir, bool userOverride, const Report& report) {
    rt::Settings settings;
    readSettingsFile(programDir / kSettingsFile, settings, false, report);
    auto checkAppId = [&] {
        if (settings.has("appId") && !isSafeAppId(settings.get("appId"))) {
            report(std::string("setting appId may hold only letters, digits, '.', '-' and '_'; using ") +
                   kDefaultAppId);
            settings.set("appId", kDefaultAppId);
        }
    };
    checkAppId();
    if (userOverride) {
        fs::path dir = configDir(appIdOf(settings));
        if (!dir.empty()) readSettingsFile(dir / kSettingsFile, settings, true, report);
        checkAppId();
    }
    int rate = settings.getInt("frameRate", rt::kDefaultFrameRate);
    if (rate != frameRateOf(settings)) {
        report("setting frameRate must lie between 1 and 240; using " +
               std::to_string(rt::kDefaultFrameRate));
        settings.set("frameRate", std::to_string(rt::kDefaultFrameRate));
    }
    return settings;
}

}  // namespace platform
