/*
 * Checks a stage for layout faults a player could see or touch, and returns each one as a line of
 * text. screenOf picks out the scene, the controls, the open windows and the drop targets of a
 * running stage. problems then flattens the visible clips into one list in drawing order and runs
 * its rules over that list. Scene positions other than the present one are tested by shifting
 * rectangles, so the scene clip itself is not moved. The results hold borrowed pointers to clips
 * and looks, so the stage must outlive them and stay unchanged during a check.
 */
#include "tests/random/screen_watch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "framework/host.h"
#include "framework/item.h"
#include "framework/scene.h"
#include "platform/runner/path.h"
#include "runtime/looks.h"
#include "tests/random/spots.h"

namespace screenwatch {

namespace {

using rt::kScreen;
// A glyph's square holds a margin of its own: an overlap thinner than this on either
// side covers nothing a player would miss.
constexpr float kSlack = 4;

// Words alone do not count: a look with a label but no shape, picture or badge stays out of the
// list that gather builds.
bool drawn(const rt::Look& l) { return l.shape != rt::Shape::None || !l.picture.empty() || !l.badge.empty(); }
// The low byte of fill is its alpha. A fill of 0x7f or less there lets what is below show through,
// so such a look covers only with its glyphs and words.
bool opaque(const rt::Look& l) { return l.shape != rt::Shape::None && (l.fill & 0xff) >= 0x80; }
bool seeThroughArea(const rt::Look& l) {
    return l.hit && l.shape != rt::Shape::None && (l.fill & 0xff) == 0 && l.picture.empty() && l.label.empty() &&
           l.badge.empty();
}
// A card a player sees: a filled shape, a picture or words.
bool visibleCard(const rt::Look& l) {
    return drawn(l) && ((l.shape != rt::Shape::None && (l.fill & 0xff) > 0) || !l.picture.empty() || !l.label.empty());
}

// The slack is how far inner may stick out on each side. With a slack of 2, an inner span of
// 8..112 still lies within an outer span of 10..110.
bool within(const rt::Rect& inner, const rt::Rect& outer, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.right() <= outer.right() + slack &&
           inner.bottom() <= outer.bottom() + slack;
}
// Both sides of the overlap must exceed the slack. At the default of 4, an overlap of 30 by 4 does
// not count, but one of 30 by 5 does.
bool meets(const rt::Rect& a, const rt::Rect& b, float slack = kSlack) {
    const rt::Rect i = a.intersected(b);
    return i.w > slack && i.h > slack;
}

std::string num(float v) { return std::to_string(static_cast<int>(std::lround(v))); }
std::string span(const rt::Rect& r) { return "x " + num(r.x) + ".." + num(r.right()) + ", y " + num(r.y) + ".." + num(r.bottom()); }

// The text of a caption as drawn: its lines centred in the caption's area.
rt::Rect captionText(const rt::Look& l) {
    if (l.label.empty()) return {};
    const rt::Rect area = rt::captionArea(l);
    // Finds the longest line between breaks. For "ab\nabcd" the first pass measures 2 and moves
    // from to 3, the second finds no break and measures 7 - 3 = 4.
    std::size_t longest = 0, from = 0;
    while (true) {
        const std::size_t end = l.label.find('\n', from);
        const std::size_t length = (end == std::string::npos ? l.label.size() : end) - from;
        longest = std::max(longest, length);
        if (end == std::string::npos) break;
        from = end + 1;
    }
    const float size = static_cast<float>(l.fontSize);
    // An estimate from the character count, capped so that a line that wraps is no wider than the
    // area less 8. The wrapping shows in the height below instead: two lines at font size 20 make
    // 2 * 20 * 1.2 = 48.
    const float w = std::min(area.w - 8, static_cast<float>(longest) * size * rt::kCaptionCharWidth);
    const float h = std::min(area.h, static_cast<float>(rt::captionLines(l.label, l.rect.w, l.fontSize)) * size * 1.2f);
    return {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
}

// One drawn look with its place on the stage. The dx that its methods take moves only what belongs
// to the scene; everything else stays put, as it does when the scene slides.
struct Drawn {
    const rt::Clip* clip;
    const rt::Look* look;
    rt::Point origin;   // screen origin of the clip, the scene where it stands now
    bool inScene;
    int order;          // drawing order: higher is drawn later, on top

    [[nodiscard]] rt::Rect rect(float dx = 0) const { return look->rect.moved(origin.x + (inScene ? dx : 0), origin.y); }
    // The badge is added as one more glyph, so covering a badge is reported as covering the
    // picture.
    [[nodiscard]] std::vector<rt::Rect> glyphs(float dx = 0) const {
        std::vector<rt::Rect> out;
        const rt::Rect area = rt::pictureArea(*look).moved(origin.x + (inScene ? dx : 0), origin.y);
        for (const auto& g : look->picture) out.push_back(rt::glyphRect(g, area));
        if (!look->badge.empty()) out.push_back(rt::badgeRect(area));
        return out;
    }
    [[nodiscard]] rt::Rect words(float dx = 0) const {
        return captionText(*look).moved(origin.x + (inScene ? dx : 0), origin.y);
    }
};

// A hidden clip ends the walk, so its whole subtree is left out. A parent is listed before its
// children and siblings follow in child order, which is what makes the list index usable as
// drawing order.
void gather(const rt::Clip& c, rt::Point origin, bool inScene, const rt::Clip* scene, std::vector<Drawn>& out) {
    if (!c.visible) return;
    inScene = inScene || &c == scene;
    if (const rt::Look* l = c.look(); l && drawn(*l)) out.push_back({&c, l, origin, inScene, static_cast<int>(out.size())});
    for (const auto& ch : c.children()) gather(*ch, {origin.x + ch->x, origin.y + ch->y}, inScene, scene, out);
}

// Falls back to class and name when no path from the root is found. Line breaks in the label
// become spaces, so a message stays on one line.
std::string nameOf(const rt::Clip& c, const rt::Stage& stage) {
    const rt::Clip* root = stage.root();
    std::string path = root ? randomplay::pathOf(c, *root) : "";
    if (path.empty()) path = c.className() + " '" + c.name() + "'";
    if (const rt::Look* l = c.look(); l && !l->label.empty()) {
        std::string words = l->label;
        std::replace(words.begin(), words.end(), '\n', ' ');
        path += " (\"" + words + "\")";
    }
    return path;
}

// A thing's own area: every look of it that is drawn or takes touches.
std::vector<rt::Rect> areasOf(const std::vector<Drawn>& all, const rt::Clip& thing, float dx) {
    std::vector<rt::Rect> out;
    for (const Drawn& d : all)
        if (thing.contains(d.clip) && (d.look->hit || visibleCard(*d.look))) out.push_back(d.rect(dx));
    return out;
}


}  // namespace

// Works in the look's own coordinates, so the result does not depend on where the clip stands. It
// stops at the first bad glyph; an empty string means there is none.
std::string glyphProblem(const rt::Look& look) {
    if (look.picture.empty()) return "";
    const rt::Rect area = rt::pictureArea(look);
    const rt::Rect badge = look.badge.empty() ? rt::Rect{} : rt::badgeRect(area);
    for (const auto& g : look.picture) {
        const rt::Rect r = rt::glyphRect(g, area);
        if (!within(r, area, 1.5f)) return "the glyph \"" + g.emoji + "\" reaches past its picture area";
        if (!badge.empty() && meets(r, badge, 2)) return "the glyph \"" + g.emoji + "\" lies under the badge";
    }
    return "";
}

// Without a stage the list is empty. Without a scene no clip is marked as in it, so only the
// glyphs and window rules can report anything.
std::vector<std::string> problems(const Screen& screen) {
    std::vector<std::string> out;
    std::set<std::string> said;
    // The same message can arise more than once, for instance when several looks of a clip fail
    // alike. It is kept once, in the order found.
    auto say = [&](const std::string& rule, const std::string& what) {
        if (said.insert(rule + what).second) out.push_back(rule + ": " + what);
    };
    if (!screen.stage) return out;
    const rt::Stage& stage = *screen.stage;
    const rt::Clip& top = const_cast<rt::Stage&>(stage).top();
    std::vector<Drawn> all;
    gather(top, {top.x, top.y}, false, screen.scene, all);
    // How far the scene would move from where it stands to reach each position, with the same
    // index as viewX. With the scene at x -100 and a view at -300 the shift is -200, so a thing
    // now at 250 is tested at 50.
    const std::vector<float> shifts = [&] {
        std::vector<float> s;
        if (!screen.scene) return std::vector<float>{0};
        for (float x : screen.viewX) s.push_back(x - screen.scene->x);
        if (s.empty()) s.push_back(0);
        return s;
    }();
    auto viewName = [&](std::size_t i) {
        if (!screen.scene) return std::string("on the screen");
        for (std::size_t v = 0; v < 4; ++v)
            if (std::fabs(screen.viewX[i] - framework::kViewX[v]) < 0.5f) return "in view " + std::to_string(v + 1);
        return "with the scene at x " + num(screen.viewX[i]);
    };
    auto inWindow = [&](const rt::Clip* c) {
        return std::any_of(screen.windows.begin(), screen.windows.end(), [&](const rt::Clip* w) { return w->contains(c); });
    };
    const bool windowOpen = !screen.windows.empty();

    // touch: whatever answers a touch or takes a drop is wholly on screen or not at all.
    if (screen.scene && screen.still) {
        std::vector<const rt::Clip*> things;
        for (const Drawn& d : all) {
            if (!d.inScene || d.clip == screen.scene) continue;
            // The clip that answers may be an ancestor of the one that is drawn, so the walk
            // climbs up to the scene. A vector with a search, rather than a set of pointers, keeps
            // the messages in drawing order.
            for (const rt::Clip* c = d.clip; c && c != screen.scene; c = c->parent())
                if (randomplay::takesTouches(*c) && std::find(things.begin(), things.end(), c) == things.end()) things.push_back(c);
        }
        for (const rt::Clip* c : screen.dropTargets)
            if (std::find(things.begin(), things.end(), c) == things.end()) things.push_back(c);
        for (const rt::Clip* thing : things) {
            const bool target = std::find(screen.dropTargets.begin(), screen.dropTargets.end(), thing) != screen.dropTargets.end();
            for (std::size_t i = 0; i < shifts.size(); ++i) {
                std::vector<rt::Rect> areas = areasOf(all, *thing, shifts[i]);
                // A drop target may have nothing drawn or touchable, so its bounds count as an
                // area too.
                if (target) areas.push_back(thing->bounds().moved(shifts[i], 0));
                // Wholly off the screen is allowed; partly on is not. One area on the screen is
                // enough to require it of all of them, so a thing with one part in view and
                // another out of view is reported.
                const bool some = std::any_of(areas.begin(), areas.end(), [](const rt::Rect& r) { return r.overlaps(kScreen); });
                if (!some) continue;
                for (const rt::Rect& r : areas) {
                    if (r.empty() || within(r, kScreen)) continue;
                    say("touch", nameOf(*thing, stage) + (target ? " takes a drop" : " answers a touch") +
                                     " but is not wholly on the screen " + viewName(i) + " (" + span(r) + ")");
                    break;
                }
            }
        }
    }

    // area: a see-through touch area lies within a drawn card and draws no outline.
    for (const Drawn& d : all) {
        if (!d.inScene || !seeThroughArea(*d.look)) continue;
        if (d.look->outline & 0xff) say("area", nameOf(*d.clip, stage) + " draws the outline of its touch area");
        const rt::Rect r = d.rect();
        // A single card must hold the whole area: two cards side by side that cover it between
        // them do not pass. Drawing order plays no part here.
        const bool onCard = std::any_of(all.begin(), all.end(), [&](const Drawn& o) {
            return &o != &d && visibleCard(*o.look) && o.clip != screen.scene && within(r, o.rect(), 2);
        });
        if (!onCard) say("area", nameOf(*d.clip, stage) + "'s touch area (" + span(r) + ") lies on no card that is drawn");
    }

    // glyphs: inside their picture area, clear of the badge.
    for (const Drawn& d : all)
        if (std::string p = glyphProblem(*d.look); !p.empty()) say("glyphs", nameOf(*d.clip, stage) + ": " + p);

    // cover: no card drawn above another covers its glyphs or its words. The windows
    // and panels cover the scene on purpose, and a held item is above everything while
    // it is held.
    auto covered = [&](const Drawn& above, const Drawn& below, float dx) -> std::string {
        std::vector<rt::Rect> covers;
        // An opaque shape hides with its full rectangle. Any other look hides only where its own
        // glyphs, badge and words are.
        if (opaque(*above.look)) covers.push_back(above.rect(dx));
        else {
            for (const rt::Rect& g : above.glyphs(dx)) covers.push_back(g);
            if (!above.look->label.empty()) covers.push_back(above.words(dx));
        }
        for (const rt::Rect& c : covers) {
            if (!below.look->label.empty() && meets(c, below.words(dx))) return "words";
            for (const rt::Rect& g : below.glyphs(dx))
                if (meets(c, g)) return "picture";
        }
        return "";
    };
    // Here b is the look on top and a the one beneath it.
    for (const Drawn& b : all) {
        if (!visibleCard(*b.look) || inWindow(b.clip) || b.clip == screen.scene) continue;
        // While the scene is not still, only looks with words and no picture are tested as covers.
        if (!screen.still && !(b.look->picture.empty() && !b.look->label.empty())) continue;
        if (dynamic_cast<const framework::Item*>(b.clip)) continue;
        const bool control = std::any_of(screen.controls.begin(), screen.controls.end(),
                                         [&](const rt::Clip* c) { return c->contains(b.clip); });
        if (!b.inScene && !control) continue;
        for (const Drawn& a : all) {
            // Parents come earlier in the list than their children, so a child that hides its own
            // parent's caption is reported as well.
            if (a.order >= b.order || !a.inScene || a.clip == screen.scene) continue;
            if (a.look->picture.empty() && a.look->label.empty() && a.look->badge.empty()) continue;
            // A control stays in place while the scene slides under it, so what it covers differs
            // from view to view. Two things in the scene move together, so for them one test
            // without a shift is enough.
            if (control) {
                for (std::size_t i = 0; i < shifts.size(); ++i) {
                    // What lies off the screen in this view is not covered in it.
                    if (!a.rect(shifts[i]).overlaps(kScreen)) continue;
                    if (std::string what = covered(b, a, shifts[i]); !what.empty()) {
                        say("cover", nameOf(*b.clip, stage) + " covers the " + what + " of " + nameOf(*a.clip, stage) + " " +
                                         viewName(i));
                        // One view is enough for a pair; the remaining views are not listed.
                        break;
                    }
                }
            } else if (std::string what = covered(b, a, 0); !what.empty()) {
                say("cover", nameOf(*b.clip, stage) + " covers the " + what + " of " + nameOf(*a.clip, stage));
            }
        }
    }

    // view: every view shows at least one whole thing.
    if (screen.scene && !windowOpen && screen.still) {
        for (std::size_t i = 0; i < shifts.size(); ++i) {
            const bool some = std::any_of(all.begin(), all.end(), [&](const Drawn& d) {
                // A bare shape or a lone badge does not count as a thing to see; it takes a
                // picture or words.
                return d.inScene && d.clip != screen.scene && (!d.look->picture.empty() || !d.look->label.empty()) &&
                       within(d.rect(shifts[i]), kScreen);
            });
            if (!some) say("view", "nothing whole shows " + viewName(i));
        }
    }

    // window: a touch on a window or panel reaches it, not what it covers.
    for (const rt::Clip* w : screen.windows) {
        for (const Drawn& d : all) {
            if (!w->contains(d.clip) || !visibleCard(*d.look)) continue;
            const rt::Rect r = d.rect().intersected(kScreen);
            // Probes a grid 16 apart, starting 3 inside the near edges and ending 2 short of the
            // far ones. A card at x 0..40 is touched at 3, 19 and 35; one only 5 wide gets no
            // probe.
            for (float y = r.y + 3; y < r.bottom() - 2; y += 16) {
                for (float x = r.x + 3; x < r.right() - 2; x += 16) {
                    // Nothing under the touch at all is no harm: nothing answers.
                    const rt::Clip* hit = stage.hitTarget({x, y});
                    if (!hit || w->contains(hit)) continue;
                    // An item in the bar is drawn above everything, windows too.
                    if (dynamic_cast<const framework::Item*>(hit) || hit->ancestor<framework::Item>()) continue;
                    say("window", "a touch on " + nameOf(*w, stage) + " at (" + num(x) + ", " + num(y) + ") reaches " +
                                      nameOf(*hit, stage) + ", which it covers");
                    // Ends the outer loop too, so each look gives one message. Further probes
                    // would differ in their coordinates, and say would not drop them as repeats.
                    y = r.bottom();
                    break;
                }
            }
        }
    }
    return out;
}

// The still field is not set here and keeps the default that Screen gives it.
Screen screenOf(const rt::Stage& stage) {
    Screen s;
    s.stage = &stage;
    rt::Clip* root = stage.root();
    auto* host = root ? dynamic_cast<framework::Host*>(root->child("game")) : nullptr;
    // Returns with only the stage set, which leaves problems to run the rules that need no scene.
    if (!host || host->currentFrame() != 2 || !host->child("bg")) return s;
    s.scene = host->child("bg");
    // Every view is tested only when the arrows answer. Otherwise the scene's present x is the one
    // position, which gives a shift of 0.
    if (randomplay::arrowsAnswer(*host)) s.viewX.assign(std::begin(framework::kViewX), std::end(framework::kViewX));
    else s.viewX = {s.scene->x};
    for (const char* name : {"leftBtn", "rightBtn", "botmb", "meBtn"})
        if (const rt::Clip* c = host->child(name); c && platform::runner::shownOnScreen(*c)) s.controls.push_back(c);
    // Being shown is not enough to count as open: the clip must also have reached frame 2. The
    // same holds for "me", which hangs from the root and not from the host.
    for (const char* name : {"itWin", "gover", "sc"})
        if (const rt::Clip* c = host->child(name); c && platform::runner::shownOnScreen(*c) && c->currentFrame() >= 2) s.windows.push_back(c);
    if (const rt::Clip* me = root->child("me"); me && platform::runner::shownOnScreen(*me) && me->currentFrame() >= 2) s.windows.push_back(me);
    // Target paths are looked up from the scene. Several items may name the same target, which is
    // listed once; a path that finds nothing is passed over.
    for (const auto& item : host->itemMcList) {
        for (const std::string& t : item->targetPaths())
            if (const rt::Clip* c = s.scene->find(t); c && platform::runner::shownOnScreen(*c) &&
                std::find(s.dropTargets.begin(), s.dropTargets.end(), c) == s.dropTargets.end())
                s.dropTargets.push_back(c);
    }
    return s;
}

}  // namespace screenwatch
