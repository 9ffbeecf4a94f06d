/*
 * Walks from the root down a dotted path to a clip, and tells whether a clip and its ancestors are
 * visible. The path is cut at its dots, then a step goes either to a named child or to a class
 * match found breadth-first. A step that fails ends the walk with a null clip and a reason that
 * quotes the step or the path walked so far.
 */
#include "platform/runner/path.h"

#include <charconv>
#include <deque>
#include <vector>

namespace platform::runner {

namespace {

// Empty parts are kept so that resolvePath can refuse them: "a..b" gives "a", "", "b". The <= lets
// the part after a final dot through, and makes an empty path one empty part.
std::vector<std::string_view> segments(std::string_view path) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t dot = path.find('.', start);
        if (dot == std::string_view::npos) dot = path.size();
        out.push_back(path.substr(start, dot - start));
        start = dot + 1;
    }
    return out;
}

std::string childList(const rt::Clip& clip) {
    std::string names;
    int shown = 0;
    for (const auto& c : clip.children()) {
        // Eight names are listed; a ninth child turns into "..." and ends the list.
        if (shown++ == 8) {
            names += ", ...";
            break;
        }
        if (!names.empty()) names += ", ";
        names += c->name().empty() ? "(unnamed " + c->className() + ")" : c->name();
    }
    return names.empty() ? "it has no children" : "its children: " + names;
}

}  // namespace

Found resolvePath(rt::Clip* root, std::string_view path) {
    if (!root) return {nullptr, "the game has no root clip"};
    auto parts = segments(path);
    std::size_t i = 0;
    if (parts.size() > 1 && parts[0] == "root") i = 1;
    if (parts.size() == 1 && parts[0] == "root") return {root, ""};
    rt::Clip* at = root;
    std::string walked = "root";
    for (; i < parts.size(); ++i) {
        std::string_view part = parts[i];
        if (part.empty()) return {nullptr, "'" + std::string(path) + "' has an empty name between dots"};
        rt::Clip* next = nullptr;
        if (part.front() == '@') {
            std::string_view cls = part.substr(1);
            long k = 1;
            if (auto hash = cls.find('#'); hash != std::string_view::npos) {
                std::string_view num = cls.substr(hash + 1);
                auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), k);
                // The number must use up the whole text after #, so "@Foo#", "@Foo#2x", "@Foo#0"
                // and a number too large for a long are refused.
                if (ec != std::errc{} || p != num.data() + num.size() || k < 1)
                    return {nullptr, "'" + std::string(part) + "': the number after # must be 1 or more"};
                cls = cls.substr(0, hash);
            }
            // Breadth-first below `at`, not counting `at` itself.
            std::deque<rt::Clip*> queue;
            for (const auto& c : at->children()) queue.push_back(c.get());
            long seen = 0;
            while (!queue.empty() && !next) {
                rt::Clip* c = queue.front();
                queue.pop_front();
                // The && makes `seen` count class matches alone: for #2 the first match sets it to
                // 1 and the search goes on.
                if (c->className() == cls && ++seen == k) next = c;
                for (const auto& g : c->children()) queue.push_back(g.get());
            }
            if (!next)
                return {nullptr, "no " + (k > 1 ? std::to_string(k) + "th clip" : std::string("clip")) +
                                     " of class '" + std::string(cls) + "' below " + walked +
                                     (seen ? " (found " + std::to_string(seen) + ")" : "")};
        } else {
            next = at->child(part);
            if (!next)
                return {nullptr, walked + " has no child '" + std::string(part) + "' (" + childList(*at) + ")"};
        }
        at = next;
        walked += "." + std::string(part);
    }
    return {at, ""};
}

bool shownOnScreen(const rt::Clip& clip) {
    for (const rt::Clip* c = &clip; c; c = c->parent())
        if (!c->visible) return false;
    return true;
}

}  // namespace platform::runner
