#pragma once
// The game's settings: one file shipped beside the program, which a user may override
// key by key with a file of their own.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace platform {

/// The file name, beside the program and in the user's configuration directory.
inline constexpr const char* kSettingsFile = "settings.ini";
/// The application identifier when no setting gives a usable one.
inline constexpr const char* kDefaultAppId = "com.hollowmere.game";

using Report = std::function<void(const std::string& message)>;

/// Reads one settings file into `settings` (later values win). A missing file is not an
/// error when `optional`. Only a regular file of a sane size is read: anything else (a
/// directory, a FIFO, a device, a huge file) is reported by name and left unread. A
/// leading byte order mark is skipped; every line that does not set a known key to a
/// value (a line without '=', a [section], an unknown or miscased key, an empty value)
/// is reported with file and line, and skipped. A shipped file that sets nothing is
/// reported too. Returns whether the file was read.
bool readSettingsFile(const std::filesystem::path& file, rt::Settings& settings, bool optional,
                      const Report& report);

/// The settings of a run: the shipped file beside the program, then (when `userOverride`)
/// `<config dir>/<appId>/settings.ini`. An `appId` that is not safe as a directory name
/// is replaced by the default, with a message. Values are never reported: some are secrets.
rt::Settings loadSettings(const std::filesystem::path& programDir, bool userOverride,
                          const Report& report);

/// The application identifier of a settings set, checked (see loadSettings).
std::string appIdOf(const rt::Settings& settings);

/// The frame rate of a settings set, kept to 1..240 displayed frames per second.
int frameRateOf(const rt::Settings& settings);

}  // namespace platform
