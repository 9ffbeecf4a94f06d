#pragma once
// The live save store: one key-value map per name within a run. Every opening under
// the same name gives the same map, so a write is seen at once by every later read,
// flushed or not; a flush hands the whole map to the backend at once.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/services.h"

namespace rt {

class Store {
public:
    Store(std::string name, StoreBackend* backend);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] std::optional<Value> get(std::string_view key) const;
    [[nodiscard]] bool has(std::string_view key) const { return get(key).has_value(); }

    /// Typed reads. A key that is absent or holds another type (a damaged or hand-edited
    /// save) reads as absent. An integer read accepts a whole number stored as number.
    [[nodiscard]] std::optional<bool> getBool(std::string_view key) const;
    [[nodiscard]] std::optional<std::int64_t> getInt(std::string_view key) const;
    [[nodiscard]] std::optional<double> getNumber(std::string_view key) const;
    /// The readers' conversions: absent reads false, 0.
    [[nodiscard]] bool boolOr(std::string_view key, bool fallback = false) const {
        return getBool(key).value_or(fallback);
    }
    [[nodiscard]] std::int64_t intOr(std::string_view key, std::int64_t fallback = 0) const {
        return getInt(key).value_or(fallback);
    }

    void set(std::string_view key, Value value);
    void setBool(std::string_view key, bool v) { set(key, Value{v}); }
    void setInt(std::string_view key, std::int64_t v) { set(key, Value{v}); }
    void setNumber(std::string_view key, double v) { set(key, Value{v}); }

    /// Writes the whole map to the backend; the result is the backend's.
    bool flush();
    [[nodiscard]] const StoreMap& contents() const { return map_; }

private:
    std::string name_;
    StoreBackend* backend_;
    StoreMap map_;
};

/// Text of a value as the scenario files and logs write it: true/false, 12, 3.5.
std::string toText(const Value& value);
/// Reads such a text: true/false, an integer, or a number with a dot.
std::optional<Value> valueFromText(std::string_view text);

}  // namespace rt
