#include "tests/random/spots.h"

#include "platform/runner/path.h"

namespace randomplay {

std::vector<int> builtStages(const rt::Registry& registry) {
    std::vector<int> out;
    const auto* root = registry.find("rootmc");
    if (!root) return out;
    for (int n = 1;; ++n) {
        auto label = root->def.labels.find("st" + std::to_string(n));
        if (label == root->def.labels.end()) break;
        const rt::Registry::Entry* host = nullptr;
        for (const auto& p : root->def.placements)
            if (p.name == "game" && p.holds(label->second)) host = registry.find(p.cls);
        if (!host) continue;
        for (const auto& p : host->def.placements) {
            if (p.name != "bg") continue;
            const auto* scene = registry.find(p.cls);
            if (scene && !scene->def.placements.empty()) out.push_back(n);
        }
    }
    return out;
}

std::string pathOf(const rt::Clip& clip, const rt::Clip& root) {
    std::vector<std::string> parts;
    for (const rt::Clip* c = &clip; c && c != &root; c = c->parent()) {
        const rt::Clip* p = c->parent();
        if (!p) return "";
        if (!c->name().empty() && p->child(c->name()) == c) {
            parts.push_back(c->name());
            continue;
        }
        int k = 1;
        for (const auto& sibling : p->children()) {
            if (sibling.get() == c) break;
            if (sibling->className() == c->className()) ++k;
        }
        parts.push_back("@" + c->className() + (k > 1 ? "#" + std::to_string(k) : ""));
    }
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += (out.empty() ? "" : ".") + *it;
    return out;
}

bool arrowsAnswer(const rt::Clip& host) {
    for (const char* name : {"leftBtn", "rightBtn"}) {
        const rt::Clip* arrow = host.child(name);
        if (arrow && platform::runner::shownOnScreen(*arrow) && takesTouches(*arrow)) return true;
    }
    return false;
}

bool onScreen(rt::Point p) { return p.x >= 0 && p.x < rt::kScreenWidth && p.y >= 0 && p.y < rt::kScreenHeight; }

bool takesTouches(const rt::Clip& c) {
    using rt::EventType;
    for (EventType t : {EventType::TouchBegin, EventType::TouchEnd, EventType::MouseDown, EventType::MouseUp,
                        EventType::Click})
        if (c.hasListeners(t)) return true;
    return false;
}

void collect(const rt::Clip& clip, const rt::Clip& root, Spots& out) {
    if (!clip.visible) return;
    if (&clip != &root) {
        rt::Rect b = clip.bounds();
        if (!b.empty() && onScreen(b.centre())) {
            std::string path = pathOf(clip, root);
            if (!path.empty()) {
                if (takesTouches(clip)) out.touchable.push_back(path);
                out.anywhere.push_back(path);
                if (path.rfind("game.bg.", 0) == 0 && path.find('@') == std::string::npos)
                    out.scene.push_back(path);
            }
        }
    }
    for (const auto& c : clip.children()) collect(*c, root, out);
}

}  // namespace randomplay
