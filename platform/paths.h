#pragma once
// Where the program, its settings and its saves live on this machine.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// The directory holding the running program (settings.ini, bgm.mp3 and assets/ lie
/// beside it). Falls back to `argv0`'s directory when /proc is not there.
std::filesystem::path programDir(const char* argv0);

/// The longest application identifier taken.
inline constexpr std::size_t kMaxAppIdLength = 128;

/// True for an application identifier that may name a directory: letters, digits, '.',
/// '-' and '_', not starting with '.', at most kMaxAppIdLength characters. The identifier comes from
/// a settings file a user may edit, so anything else could reach outside the data folder.
bool isSafeAppId(std::string_view appId);

/// `$XDG_DATA_HOME/<appId>` when that variable holds an absolute path, else
/// `~/.local/share/<appId>`. Empty when neither variable gives a usable home.
std::filesystem::path dataDir(const std::string& appId);

/// `$XDG_CONFIG_HOME/<appId>` when absolute, else `~/.config/<appId>`; empty when unknown.
std::filesystem::path configDir(const std::string& appId);

}  // namespace platform
