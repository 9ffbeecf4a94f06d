#pragma once
// The clip classes the game knows, by class name.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/clip.h"

namespace rt {

class Registry {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;

    struct Entry {
        ClipDef def;
        Factory make;
    };

    /// Declares a class whose clips are of C++ type T (a Clip without code by default).
    /// Declaring a class name twice is a programming error and aborts with its name.
    template <class T = Clip>
    void add(ClipDef def) {
        addEntry(std::move(def), [] { return std::static_pointer_cast<Clip>(std::make_shared<T>()); });
    }

    /// Declares a class whose clips `make` makes (for a class that sets each new clip up).
    void add(ClipDef def, Factory make) { addEntry(std::move(def), std::move(make)); }

    /// The class of that name, or null.
    [[nodiscard]] const Entry* find(std::string_view name) const;
    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] const std::map<std::string, Entry, std::less<>>& entries() const { return entries_; }

private:
    void addEntry(ClipDef def, Factory make);
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace rt
