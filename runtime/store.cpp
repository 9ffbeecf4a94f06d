/*
 * Holds one save in memory as a map that is loaded once at construction; reads and writes then
 * work on that map, and flush alone goes back to the backend. The typed readers all go through get
 * and turn a mismatch into "absent" instead of an error. The two free functions at the end turn a
 * single value into text and back, keeping whole numbers and fractions apart.
 */
#include "runtime/store.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace rt {

Store::Store(std::string name, StoreBackend* backend) : name_(std::move(name)), backend_(backend) {
    if (backend_) map_ = backend_->load(name_);
}

std::optional<Value> Store::get(std::string_view key) const {
    auto it = map_.find(key);
    if (it == map_.end()) return std::nullopt;
    return it->second;
}

std::optional<bool> Store::getBool(std::string_view key) const {
    auto v = get(key);
    if (!v) return std::nullopt;
    // Numbers are not converted here: a stored 1 reads as absent, not as true.
    if (const bool* b = std::get_if<bool>(&*v)) return *b;
    return std::nullopt;
}

std::optional<std::int64_t> Store::getInt(std::string_view key) const {
    auto v = get(key);
    if (!v) return std::nullopt;
    if (const auto* i = std::get_if<std::int64_t>(&*v)) return *i;
    if (const auto* d = std::get_if<double>(&*v)) {
        // The bound lies below 2^53, so the cast is in range and exact; 3.0 reads as 3, while 3.5,
        // NaN and infinity read as absent.
        if (std::isfinite(*d) && std::trunc(*d) == *d && std::fabs(*d) < 9.0e15)
            return static_cast<std::int64_t>(*d);
    }
    return std::nullopt;
}

std::optional<double> Store::getNumber(std::string_view key) const {
    auto v = get(key);
    if (!v) return std::nullopt;
    if (const auto* d = std::get_if<double>(&*v)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&*v)) return static_cast<double>(*i);
    return std::nullopt;
}

void Store::set(std::string_view key, Value value) {
    auto it = map_.find(key);
    if (it == map_.end()) map_.emplace(std::string(key), value);
    else it->second = value;
}

// Without a backend the result is false, and the map keeps its values for this run.
bool Store::flush() { return backend_ && backend_->save(name_, map_); }

std::string toText(const Value& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    char buf[64];
    double d = std::get<double>(value);
    // Seventeen significant digits are enough to get the same double back: 0.1 becomes
    // 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", d);
    std::string s = buf;
    // A number always shows a dot, so that it reads back as a number.
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
}

std::optional<Value> valueFromText(std::string_view text) {
    if (text == "true") return Value{true};
    if (text == "false") return Value{false};
    if (text.empty()) return std::nullopt;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // The dot or exponent decides the type: "12" gives an integer, "12.0" a double. The whole text
    // must be used up, so "12x" gives nothing, and neither does an integer beyond 64 bits.
    if (text.find_first_of(".eE") == std::string_view::npos) {
        std::int64_t i{};
        auto [p, ec] = std::from_chars(first, last, i);
        if (ec == std::errc{} && p == last) return Value{i};
        return std::nullopt;
    }
    double d{};
    auto [p, ec] = std::from_chars(first, last, d);
    if (ec == std::errc{} && p == last) return Value{d};
    return std::nullopt;
}

}  // namespace rt
