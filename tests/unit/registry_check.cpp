/*
 * Checks a registry of clip classes and the stage book against each other and returns what doesn't
 * fit as lines of the form "class: what is wrong". The problems function looks at structure:
 * placements, frame counts, given items, touches, item targets, captions and hint pages. The
 * pictureProblems function looks at glyphs and at whether things have a picture. Both make an
 * instance of a class to ask for its facts, and pass over those that are not a Kind where such
 * facts are needed. Neither stops at the first mistake, so one run lists them together, and no
 * state is kept between calls.
 */
#include "tests/unit/registry_check.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "framework/host.h"
#include "framework/item.h"
#include "shell/names.h"
#include "shell/shape.h"
#include "stages/common/kinds.h"

namespace regcheck {

namespace {

/// The class of the clip that `path` (dotted instance names; "" the class itself) names
/// below the class `cls` in some frame, however deep; null when it names none.
const rt::Registry::Entry* placedAt(const rt::Registry& registry, const std::string& cls, const std::string& path) {
    // Follows the path one name at a time. From st02bgmc, "dBox.hMc" first finds the class placed
    // as dBox, then the class placed as hMc inside it. An empty path skips the loop and gives the
    // starting class.
    const rt::Registry::Entry* at = registry.find(cls);
    std::string rest = path;
    while (at && !rest.empty()) {
        const auto dot = rest.find('.');
        // Without a dot, `dot` is npos and substr takes the whole rest, so the last name needs no
        // case of its own.
        const std::string name = rest.substr(0, dot);
        rest = dot == std::string::npos ? "" : rest.substr(dot + 1);
        // Stays null when no placement has the name or when the placed class is not registered.
        // That ends the loop, and null is the answer.
        const rt::Registry::Entry* next = nullptr;
        for (const auto& p : at->def.placements)
            if (p.name == name) next = registry.find(p.cls);
        at = next;
    }
    return at;
}

bool placesPath(const rt::Registry& registry, const std::string& cls, const std::string& path) {
    return placedAt(registry, cls, path) != nullptr;
}

// Stage 2 gives "st02bgmc" and stage 16 "st16bgmc". Scenes are found by this name alone, so a
// stage whose scene is registered under another name is reported as having none.
std::string sceneOf(int stage) { return "st" + shell::twoDigits(stage) + "bgmc"; }

}  // namespace

// The first walk over the registry also fills `itemStage` and `failurePictures`, which the loops
// on targets and captions read, so it has to come before them.
std::vector<std::string> problems(const rt::Registry& registry, const framework::StageBook& book) {
    std::vector<std::string> found;
    auto say = [&](const std::string& cls, const std::string& what) { found.push_back(cls + ": " + what); };

    // Which stage gives each item, so that its targets are looked up in that scene.
    std::map<std::string, int> itemStage;
    std::set<int> failurePictures;

    for (const auto& [name, entry] : registry.entries()) {
        const rt::ClipDef& def = entry.def;
        for (const auto& p : def.placements) {
            if (!registry.find(p.cls)) say(name, "places \"" + p.name + "\" of class " + p.cls + ", which does not exist");
            // Frames count from 1 and both ends are included: a placement on 1..2 fits a clip of 2
            // frames, while 0..2, 2..1 and 1..3 are reported.
            if (p.first < 1 || p.last < p.first || p.last > def.frames)
                say(name, "places \"" + p.name + "\" on frames " + std::to_string(p.first) + ".." +
                              std::to_string(p.last) + " of " + std::to_string(def.frames));
        }
        // The instance is made only to be asked for its facts. `kind` points into it, so `clip`
        // must stay in scope as long as `kind` is used.
        const auto clip = entry.make();
        const auto* kind = dynamic_cast<const stages::common::Kind*>(clip.get());
        if (!kind) continue;
        const stages::common::Facts facts = kind->facts();
        // A clip that stops short never reaches the frame its parameters wait for: with 20 frames
        // and a parameter naming frame 30, the line says so.
        if (def.frames < facts.frames)
            say(name, "has " + std::to_string(def.frames) + " frames, but its parameters name frame " +
                          std::to_string(facts.frames));
        // Zero means that the clip shows no failure picture. A negative number is not zero, so it
        // still reaches the range check.
        if (facts.failurePicture) {
            if (facts.failurePicture < 1 || facts.failurePicture > shell::shape::kFailurePictures)
                say(name, "shows failure picture " + std::to_string(facts.failurePicture) + ", not one of 1.." +
                              std::to_string(shell::shape::kFailurePictures));
            // A set, so two clips that show the same picture lead to one line about a missing
            // caption, not two.
            failurePictures.insert(facts.failurePicture);
        }
        for (const auto& give : facts.gives) {
            const rt::Registry::Entry* item = registry.find(give.item);
            if (!item || !dynamic_cast<const framework::Item*>(item->make().get())) {
                say(name, "gives " + give.item + ", which is not an item class");
                // Leaving here keeps unregistered names and classes that are not items out of
                // `itemStage`. The loop over item targets uses each entry without a null check and
                // depends on this.
                continue;
            }
            if (give.windowFrame < 1 || give.windowFrame > shell::shape::kItemPictures)
                say(name, "gives " + give.item + " on item picture " + std::to_string(give.windowFrame) + ", not one of 1.." +
                              std::to_string(shell::shape::kItemPictures) + " (the item window has no such frame)");
            else if (!book.itemCaption(give.windowFrame))
                say(name, "gives " + give.item + " on item picture " + std::to_string(give.windowFrame) +
                              ", which has no caption");
            // An item given by several classes keeps the stage of the first giver met, because
            // emplace leaves an existing entry as it is.
            itemStage.emplace(give.item, framework::stageOfClassName(name));
        }
    }

    // What a rule listens on takes touches: some look of it, or of what it holds, is
    // one a touch lands on.
    std::function<bool(const std::string&, int)> takesTouches = [&](const std::string& cls, int depth) {
        const rt::Registry::Entry* e = registry.find(cls);
        // The depth limit ends the search when classes place each other in a circle, which would
        // otherwise recurse without end.
        if (!e || depth > 8) return false;
        // A class whose look is drawn by code keeps no looks of its own: the play tests
        // hold it.
        if (e->def.looks.empty() && depth == 0) return true;
        // One look that takes touches is enough, in whichever frame it stands; a hit look without
        // a shape doesn't count.
        for (const auto& [frame, look] : e->def.looks)
            if (look.hit && look.shape != rt::Shape::None) return true;
        for (const auto& p : e->def.placements)
            if (takesTouches(p.cls, depth + 1)) return true;
        // Only placed parts get here without looks, since the class asked about has already
        // returned above. A part with neither looks nor placements counts as drawn by code and
        // gets the benefit of the doubt.
        return e->def.looks.empty() && e->def.placements.empty();
    };
    for (const auto& [name, entry] : registry.entries()) {
        const auto clip = entry.make();
        const auto* kind = dynamic_cast<const stages::common::Kind*>(clip.get());
        if (!kind) continue;
        for (const std::string& area : kind->facts().touched) {
            // An empty area names the class itself, which is registered, so the lookup can only
            // fail for a named part.
            const rt::Registry::Entry* placed = placedAt(registry, name, area);
            const std::string cls = placed ? placed->def.name : "";
            if (cls.empty()) {
                say(name, "listens for a touch on \"" + area + "\", which it never places");
                continue;
            }
            if (!takesTouches(cls, 0))
                say(name, "listens for a touch on " + (area.empty() ? std::string("itself") : "\"" + area + "\"") +
                              ", but no look of " + cls + " takes a touch");
        }
    }

    // Items are only entered after their class was found and seen to be an Item, so neither the
    // lookup nor the cast gives null here. Paths start at the scene of the giver's stage: an item
    // given in stage 2 is looked up from st02bgmc.
    for (const auto& [item, stage] : itemStage) {
        const auto clip = registry.find(item)->make();
        const auto* it = dynamic_cast<const framework::Item*>(clip.get());
        for (const std::string& path : it->targetPaths())
            if (!placesPath(registry, sceneOf(stage), path))
                say(item, "targets " + path + ", which " + sceneOf(stage) + " holds in no frame");
    }

    for (int n : failurePictures)
        if (!book.failureCaption(n)) say("gimgmc", "failure picture " + std::to_string(n) + " has no caption");
    // Only a book with all its stages must caption the whole range. A book still being filled, or
    // a small one in a test, answers just for the pictures its clips show.
    if (static_cast<int>(book.stages().size()) == shell::shape::kStages)
        for (int n = 1; n <= shell::shape::kFailurePictures; ++n)
            if (!book.failureCaption(n)) say("gimgmc", "failure picture " + std::to_string(n) + " has no caption");

    // One picture, one caption: a picture that two stages give or show is captioned once.
    std::map<int, std::pair<int, std::string>> itemCaptions, failureCaptions;
    for (const auto& [n, content] : book.stages()) {
        for (const auto& [picture, shown] : content.itemPictures) {
            const std::string& caption = shown.caption;
            // When the picture is already there, try_emplace changes nothing and `at` points to
            // the earlier stage's entry. If stage 2 says "bag" and stage 16 "item A", the line is
            // filed under st16bgmc and quotes both. Equal captions pass.
            auto [at, fresh] = itemCaptions.try_emplace(picture, n, caption);
            if (!fresh && at->second.second != caption)
                say(sceneOf(n), "captions item picture " + std::to_string(picture) + " \"" + caption + "\", stage " +
                                    std::to_string(at->second.first) + " \"" + at->second.second + "\"");
        }
        for (const auto& [picture, shown] : content.failurePictures) {
            // Stricter than for items: a failure picture belongs to one stage, so a second caption
            // is reported even when the words are the same.
            auto [at, fresh] = failureCaptions.try_emplace(picture, n, shown.caption);
            if (!fresh)
                say(sceneOf(n), "captions failure picture " + std::to_string(picture) + ", which stage " +
                                    std::to_string(at->second.first) + " captions already");
        }
    }

    // A picture past its range would show another one: the window's and the panel's
    // frames stop at the last picture.
    for (const auto& [n, content] : book.stages()) {
        for (const auto& [picture, shown] : content.itemPictures)
            if (picture < 1 || picture > shell::shape::kItemPictures)
                say(sceneOf(n), "names item picture " + std::to_string(picture) + ", not one of 1.." +
                                    std::to_string(shell::shape::kItemPictures));
        for (const auto& [picture, shown] : content.failurePictures)
            if (picture < 1 || picture > shell::shape::kFailurePictures)
                say(sceneOf(n), "names failure picture " + std::to_string(picture) + ", not one of 1.." +
                                    std::to_string(shell::shape::kFailurePictures));
    }

    for (const auto& [n, content] : book.stages()) {
        const std::string scene = sceneOf(n);
        if (!registry.find(scene)) say(scene, "stage " + std::to_string(n) + " has content but no scene");
        // The number of pages depends on the stage. Stage 2 needs three, so a book with two is
        // reported as "has 2 hint pages, not 3".
        const int pages = framework::hintPagesOf(n);
        if (static_cast<int>(content.hintPages.size()) != pages)
            say(scene, "has " + std::to_string(content.hintPages.size()) + " hint pages, not " + std::to_string(pages));
        for (const auto& page : content.hintPages)
            if (page.empty()) say(scene, "has an empty hint page");
    }
    return found;
}

namespace {

// A picture in a single frame is enough for the whole class.
bool hasPicture(const rt::ClipDef& def) {
    return std::any_of(def.looks.begin(), def.looks.end(), [](const auto& l) { return !l.second.picture.empty(); });
}

/// A touch area: a class that is nothing but a see-through rectangle that takes touches.
bool isTouchArea(const rt::ClipDef& def) {
    // The test for empty looks is needed because all_of is true of an empty range, and a class
    // drawn by code would then pass as a touch area.
    return !def.looks.empty() && def.placements.empty() &&
           std::all_of(def.looks.begin(), def.looks.end(), [](const auto& l) {
               return l.second.hit && (l.second.fill & 0xff) == 0 && l.second.picture.empty();
           });
}

/// The code points of a UTF-8 string.
std::vector<char32_t> codePoints(std::string_view s) {
    // Expects valid UTF-8 and doesn't check the bytes. For EF B8 8F the lead byte gives a length
    // of 3 and the bits 0xF; adding 0x38 makes 0x3F8, and adding 0x0F makes 0xFE0F.
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        // Plain char may be signed, and a byte above 0x7F would then be negative and count as a
        // single-byte character.
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1f) : n == 3 ? (c & 0x0f) : (c & 0x07);
        // The second condition keeps a character cut off at the end of the string from being read
        // past it; the step below then moves beyond the end and closes the loop.
        for (int k = 1; k < n && i + static_cast<std::size_t>(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3f);
        out.push_back(cp);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

}  // namespace

// Only a string of exactly one code point can be bare. "3" alone is, and so is "3" with just the
// selector, while a whole keycap still has two code points once the selector is gone. An empty
// string gives "".
std::string bareComponent(std::string_view glyph) {
    std::vector<char32_t> cps = codePoints(glyph);
    std::erase(cps, U'\uFE0F');  // the emoji presentation selector changes no glyph
    if (cps.size() != 1) {
        // A keycap is its base, the selector and U+20E3; a base without the keycap is bare.
        return "";
    }
    const char32_t c = cps.front();
    if (c >= 0x1F9B0 && c <= 0x1F9B3) return "a hair component, which the font draws as hair in a dashed square";
    if (c >= 0x1F3FB && c <= 0x1F3FF) return "a skin-tone modifier alone, which the font draws as a colour swatch";
    if ((c >= U'0' && c <= U'9') || c == U'#' || c == U'*') return "a keycap base without its keycap";
    return "";
}

// Each class's glyphs are checked first, then whether it shows a picture where it must, then
// whether bar, item window and giver agree, and last the pictures named by the stages.
std::vector<std::string> pictureProblems(const rt::Registry& registry, const framework::StageBook& book,
                                         const Provides& provides) {
    std::vector<std::string> found;
    auto say = [&](const std::string& who, const std::string& what) { found.push_back(who + ": " + what); };
    auto glyphs = [&](const std::string& who, const rt::Glyphs& picture, const std::string& badge) {
        for (const auto& g : picture) {
            if (!provides(g.emoji)) say(who, "names the glyph \"" + g.emoji + "\", which the picture font does not draw");
            if (std::string bare = bareComponent(g.emoji); !bare.empty())
                say(who, "names the glyph \"" + g.emoji + "\", " + bare);
        }
        // An empty badge means that there is none, so both badge checks pass over it.
        if (std::string bare = bareComponent(badge); !badge.empty() && !bare.empty())
            say(who, "names the badge \"" + badge + "\", " + bare);
        if (!badge.empty() && !provides(badge))
            say(who, "names the badge \"" + badge + "\", which the picture font does not draw");
    };

    for (const auto& [name, entry] : registry.entries()) {
        const rt::ClipDef& def = entry.def;
        for (const auto& [frame, look] : def.looks) glyphs(name + " frame " + std::to_string(frame), look.picture, look.badge);
        // Classes drawn by code and classes with a picture in some frame have nothing more to
        // answer for in this loop.
        if (def.looks.empty() || hasPicture(def)) continue;
        const auto clip = entry.make();
        const auto* kind = dynamic_cast<const stages::common::Kind*>(clip.get());
        if (kind && !kind->facts().gives.empty()) say(name, "gives an item but shows no picture of what it offers");
        for (const auto& p : def.placements)
            if (const rt::Registry::Entry* area = registry.find(p.cls); area && isTouchArea(area->def)) {
                say(name, "answers touches on \"" + p.name + "\" but has no picture");
                // One line per class is enough, however many touch areas it places.
                break;
            }
    }

    // One item, one picture: the bar shows the glyphs the item window shows, and the giver
    // that offers it shows them too.
    auto emojis = [](const rt::Glyphs& picture) {
        std::vector<std::string> out;
        for (const auto& g : picture) out.push_back(g.emoji);
        return out;
    };
    auto listed = [](const std::vector<std::string>& e) {
        std::string out;
        for (const auto& g : e) out += g;
        return out;
    };
    for (const auto& [name, entry] : registry.entries()) {
        const auto clip = entry.make();
        const auto* kind = dynamic_cast<const stages::common::Kind*>(clip.get());
        if (!kind) continue;
        for (const auto& give : kind->facts().gives) {
            const rt::Captioned* window = book.itemPicture(give.windowFrame);
            const rt::Registry::Entry* item = registry.find(give.item);
            // Without both sides there is nothing to compare. An item class that isn't registered
            // is reported by the problems function.
            if (!window || !item) continue;
            const std::vector<std::string> shown = emojis(window->glyphs);
            // The comparison covers the emoji strings, their number and their order. A bar look
            // missing at frame 1 skips it.
            if (const rt::Look* bar = item->def.lookAt(1); bar && emojis(bar->picture) != shown)
                say(give.item, "shows " + listed(emojis(bar->picture)) + " in the bar but " + listed(shown) +
                                   " in the item window (picture " + std::to_string(give.windowFrame) + ")");
            // An animation that gives at one of its frames offers nothing to take.
            if (entry.def.plays) continue;
            // What the giver shows in any of its frames (a box shows what it holds once
            // opened): its own cards and the parts placed on it.
            std::vector<std::string> offered;
            auto take = [&](const rt::ClipDef& def) {
                for (const auto& [frame, l] : def.looks)
                    for (const auto& g : emojis(l.picture)) offered.push_back(g);
            };
            take(entry.def);
            // Goes one level down only: the glyphs of a part placed inside another part are not
            // counted as offered.
            for (const auto& p : entry.def.placements)
                if (const rt::Registry::Entry* part = registry.find(p.cls)) take(part->def);
            if (offered.empty()) continue;  // drawn by code
            // The giver may show more than the item, such as the box around it, but each glyph of
            // the item window must be among what it shows.
            for (const std::string& g : shown)
                if (std::find(offered.begin(), offered.end(), g) == offered.end()) {
                    say(name, "offers " + give.item + " as " + listed(offered) + ", not as the item's " + listed(shown));
                    break;
                }
        }
    }

    for (const auto& [n, content] : book.stages()) {
        const std::string stage = "stage " + std::to_string(n);
        for (const auto& [picture, item] : content.itemPictures) {
            glyphs(stage + " item picture " + std::to_string(picture), item.glyphs, "");
            if (item.glyphs.empty()) say(stage, "item " + item.caption + " has no picture");
        }
        for (const auto& [picture, shown] : content.failurePictures) {
            glyphs(stage + " failure picture " + std::to_string(picture), shown.glyphs, "");
            if (shown.glyphs.empty()) say(stage, "failure picture " + std::to_string(picture) + " has no picture");
        }
    }
    return found;
}

}  // namespace regcheck
