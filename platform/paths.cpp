/*
 * Works out directories from /proc and the environment without creating any of them. Lookups that
 * fail lead to a fallback or an empty path. The identifier is appended as given, so isSafeAppId
 * belongs before dataDir and configDir.
 */
#include "platform/paths.h"

#include <cstdlib>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

fs::path programDir(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self.parent_path();
    if (argv0 && *argv0) {
        fs::path p = fs::absolute(fs::path(argv0), ec);
        if (!ec) return p.parent_path();
    }
    return fs::current_path(ec);
}

bool isSafeAppId(std::string_view appId) {
    // Refusing a leading dot also rules out "." and "..", and with no slash allowed below, the
    // identifier stays a single path component.
    if (appId.empty() || appId.size() > kMaxAppIdLength || appId.front() == '.') return false;
    for (char c : appId) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '.' || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

namespace {

// An XDG base directory: the variable when it holds an absolute path (relative values
// are to be ignored), else the fallback under $HOME.
fs::path baseDir(const char* variable, const char* underHome) {
    if (const char* v = std::getenv(variable); v && *v == '/') return fs::path(v);
    if (const char* home = std::getenv("HOME"); home && *home == '/') return fs::path(home) / underHome;
    return {};
}

}  // namespace

fs::path dataDir(const std::string& appId) {
    fs::path base = baseDir("XDG_DATA_HOME", ".local/share");
    // An empty base is returned as it is; joined with the identifier it would become a path
    // relative to the current directory.
    return base.empty() ? base : base / appId;
}

fs::path configDir(const std::string& appId) {
    fs::path base = baseDir("XDG_CONFIG_HOME", ".config");
    return base.empty() ? base : base / appId;
}

}  // namespace platform
