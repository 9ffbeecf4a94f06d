#include <cstdio>

#include "framework/art.h"
#include "framework/host.h"
#include "framework/panels.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/names.h"
#include "shell/save_keys.h"

namespace framework {

namespace {

int stageOfHint(const std::string& cls) {
    // "hintNNmc"
    if (cls.size() < 6) return 0;
    return (cls[4] - '0') * 10 + (cls[5] - '0');
}

/// Pages of a stage's hints (stage 1 has one fixed page and no page clip).
int pagesOf(int stage) { return stage == 25 ? 5 : 3; }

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
        const int last = pagesOf(n);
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
    if (Clip* close = child("closeBtn")) close->unlisten(closeEventOf(stageOfHint(className())), "closeBtnClick");
    gotoAndStop(1);
}

std::optional<std::string> HintPanel::inspect(std::string_view field) const {
    if (field == "hint") return std::to_string(hint);
    return std::nullopt;
}

void registerHints(rt::Registry& registry) {
    const rt::Rect page{60, 200, 520, 520};
    for (int pages : {3, 5}) {
        rt::ClipDef bun{.name = "hintbun" + std::to_string(pages) + "mc", .frames = pages};
        for (int k = 1; k <= pages; ++k)
            bun.looks[k] = art::card(page, art::kPaper,
                                     "Hint " + std::to_string(k) + " of " + std::to_string(pages), false, 36);
        registry.add(std::move(bun));
    }
    registry.add({.name = "hint01pagemc",
                  .frames = 1,
                  .looks = {{1, art::card(page, art::kPaper,
                                          "Take both items.\nGive one person item A\nand another item JJ.\n"
                                          "Then touch the person\nwho got nothing.\n\nLeave the beehive alone!",
                                          false, 28)}}});
    registry.add({.name = "hintclosebtnmc",
                  .frames = 1,
                  .looks = {{1, art::card({0, 0, 200, 80}, art::kButton, "Close")}}});

    for (int n = 1; n <= 25; ++n) {
        std::vector<rt::Placement> open;
        if (n == 1)
            open.push_back({"page", "hint01pagemc", 2, 2, 0, 0});
        else
            open.push_back({"bun", "hintbun" + std::to_string(pagesOf(n)) + "mc", 2, 2, 0, 0});
        open.push_back({"closeBtn", "hintclosebtnmc", 2, 2, 220, 760});
        registry.add<HintPanel>({.name = "hint" + shell::twoDigits(n) + "mc",
                                 .frames = 2,
                                 .placements = std::move(open),
                                 .looks = {{1, art::nothing()}, {2, art::fullScreen("", 0x283048f0)}}});
    }
}

}  // namespace framework
