/*
 * Builds the hint panel of each stage and runs its opening and closing. The stage number is read
 * back from the panel's class name and selects the save key, the number of pages and the event
 * that closes the panel. Opening shows frame 2, picks the page, saves the progress and arms the
 * close button; closing disarms it and returns to frame 1.
 */
#include <cstdio>

#include "shell/shape.h"
#include "framework/art.h"
#include "framework/content.h"
#include "framework/host.h"
#include "framework/panels.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/names.h"
#include "shell/save_keys.h"

namespace framework {

namespace {

// The digits stand at indexes 4 and 5: hint07mc gives 0 * 10 + 7 = 7. A name too short gives 0,
// and onFrame then turns no page, as for stage 1.
int stageOfHint(const std::string& cls) {
    // "hintNNmc"
    if (cls.size() < 6) return 0;
    return (cls[4] - '0') * 10 + (cls[5] - '0');
}

/// Pages of a stage's hints that advance (stage 1 has one fixed page and no page clip).

rt::EventType closeEventOf(int stage) { return stage == 9 ? rt::EventType::TouchEnd : rt::EventType::Click; }

}  // namespace

void HintPanel::onFrame(int frame) {
    stop();
    if (frame != 2) return;
    const int n = stageOfHint(className());
    if (n >= 2) {
        rt::Store& so = shell::openSave(stage());
        const std::string key = shell::keys::stageHint(n);
        hint = so.intOr(key);
        // Each opening shows the next page until the last; a page counts as shown as
        // soon as the panel opens on it.
        const int last = hintPagesOf(n);
        // With last = 3, a stored 0 shows page 1 and stores 1, a stored 1 shows page 2 and stores
        // 2, and a stored 2 shows page 3 and stays 2. A negative value counts as 0.
        int page;
        if (hint < last - 1) {
            page = static_cast<int>(hint < 0 ? 0 : hint) + 1;
            hint = page;
        } else {
            page = last;
        }
        if (Clip* bun = child("bun")) bun->gotoAndStop(page);
        so.setInt(key, hint);
        so.flush();
    }
    if (Clip* close = child("closeBtn"))
        close->listen(closeEventOf(n), "closeBtnClick", [this](const rt::InputEvent&) { closeBtnClick(); });
}

void HintPanel::closeBtnClick() {
    // The event type must match the one used to arm the button, so both places derive it from the
    // class name.
    if (Clip* close = child("closeBtn")) close->unlisten(closeEventOf(stageOfHint(className())), "closeBtnClick");
    gotoAndStop(1);
}

std::optional<std::string> HintPanel::inspect(std::string_view field) const {
    if (field == "hint") return std::to_string(hint);
    return std::nullopt;
}

void registerHints(rt::Registry& registry, const StageBook& book) {
    const rt::Rect page{60, 200, 520, 520};
    registry.add({.name = "hintclosebtnmc",
                  .frames = 1,
                  .looks = {{1, art::card({0, 0, 200, 80}, art::kButton, "Close", true)}}});

    for (int n = 1; n <= shell::shape::kStages; ++n) {
        // A stage's pages come from its content; a stage not built yet says so.
        const int pages = hintPagesOf(n);
        const StageContent* content = book.find(n);
        // k counts from 1, the list from 0. If the content has 2 texts and the clip 3 pages, page
        // 3 gets the fallback sentence.
        auto text = [&](int k) {
            if (content && static_cast<int>(content->hintPages.size()) >= k) return content->hintPages[k - 1];
            return "Stage " + std::to_string(n) + " has no hints yet.";
        };
        // stageOfHint reads exactly two digits, so stage 7 has to be written 07.
        const std::string two = shell::twoDigits(n);
        std::vector<rt::Placement> open;
        if (n == 1) {
            registry.add({.name = "hint01pagemc", .frames = 1, .looks = {{1, art::card(page, art::kPaper, text(1), false, 28)}}});
            open.push_back({"page", "hint01pagemc", 2, 2, 0, 0});
        } else {
            rt::ClipDef bun{.name = "hint" + two + "bunmc", .frames = pages};
            for (int k = 1; k <= pages; ++k)
                bun.looks[k] = art::card(page, art::kPaper,
                                         "Hint " + std::to_string(k) + " of " + std::to_string(pages) + "\n\n" + text(k),
                                         false, 28);
            registry.add(std::move(bun));
            open.push_back({"bun", "hint" + two + "bunmc", 2, 2, 0, 0});
        }
        open.push_back({"closeBtn", "hintclosebtnmc", 2, 2, 220, 760});
        registry.add<HintPanel>({.name = "hint" + two + "mc",
                                 .frames = 2,
                                 .placements = std::move(open),
                                 .looks = {{1, art::nothing()}, {2, art::fullScreen("", 0x283048f0)}}});
    }
}

}  // namespace framework
