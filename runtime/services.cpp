/*
 * Queues jobs for the game thread and reads the settings text. Mailbox::post may run on another
 * thread during a drain, as both touch the queue only under the mutex. Settings::parse stores
 * trimmed text, which getInt converts to a number at each call.
 */
#include "runtime/services.h"

#include <charconv>

namespace rt {

void Mailbox::post(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
}

void Mailbox::drain() {
    // Jobs posted while draining run in the same drain, after the ones before them.
    for (;;) {
        std::vector<std::function<void()>> jobs;
        {
            std::lock_guard lock(mutex_);
            // The queue is swapped out and the lock released before a job runs; the mutex is not
            // recursive, so a job that posts would otherwise block itself.
            jobs.swap(jobs_);
        }
        if (jobs.empty()) return;
        for (auto& job : jobs) job();
    }
}

namespace {
std::string trim(std::string_view s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}
}  // namespace

std::vector<int> Settings::parse(const std::string& text) {
    std::vector<int> bad;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = trim(std::string_view(text).substr(pos, end - pos));
        ++lineNo;
        pos = end + 1;
        if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
        // Only the first equals sign splits: "a = b=c" stores "b=c" under "a", and "a =" stores an
        // empty value.
        auto eq = line.find('=');
        if (eq == std::string::npos || trim(line.substr(0, eq)).empty()) {
            bad.push_back(lineNo);
            continue;
        }
        values_[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }
    return bad;
}

std::string Settings::get(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

int Settings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    int v{};
    const std::string& s = it->second;
    // The whole text must be one number that fits: "30" gives 30, while "30fps" or an overflowing
    // value gives the fallback.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc{} && p == s.data() + s.size() ? v : fallback;
}

}  // namespace rt
