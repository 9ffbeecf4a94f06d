/*
 * Fills and searches the table of clip classes; a faulty declaration ends the program at once, so
 * an entry that find returns has at least one frame.
 */
#include "runtime/registry.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

void Registry::addEntry(ClipDef def, Factory make) {
    if (def.frames < 1) {
        std::fprintf(stderr, "hollowmere: clip class \"%s\" declared with no frames\n", def.name.c_str());
        std::abort();
    }
    // Copied first, because def is moved into the entry while the duplicate message still needs
    // the name.
    std::string name = def.name;
    auto [it, added] = entries_.emplace(name, Entry{std::move(def), std::move(make)});
    if (!added) {
        std::fprintf(stderr, "hollowmere: clip class \"%s\" declared twice\n", name.c_str());
        std::abort();
    }
}

const Registry::Entry* Registry::find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace rt
