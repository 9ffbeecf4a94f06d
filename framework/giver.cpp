/*
 * Hands the player an item and shows it in a window. give() first asks mayGive(), then settles
 * which item to make, puts it in the host and opens the window on the item's picture. ItemWindow
 * turns the scene's arrows off when it opens and on again when its close button is released. The
 * registration at the end builds the window, its picture clip with one frame per item picture, and
 * the button.
 */
#include "framework/giver.h"

#include <map>

#include "shell/shape.h"
#include "framework/art.h"
#include "framework/content.h"
#include "framework/host.h"
#include "framework/item.h"
#include "framework/scene.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace framework {

// =================================================================================
// The give steps
// =================================================================================

bool mayGive(const rt::Clip& giver) {
    // give() uses the host and the scene with no null test of its own, because this check has
    // already proved that both exist. A scene that has not started gives nothing either.
    const Scene* scene = giver.ancestor<Scene>();
    return scene && scene->started() && !scene->playIsOver() && giver.ancestor<Host>();
}

bool give(rt::Clip& giver, std::string_view itemClass, int windowFrame) {
    return give(giver, itemClass, windowFrame, nullptr);
}

bool give(rt::Clip& giver, std::string_view itemClass, int windowFrame, const CombineRule* combine) {
    if (!mayGive(giver)) return false;
    Host* host = giver.ancestor<Host>();
    Scene* scene = giver.ancestor<Scene>();
    std::string cls(itemClass);
    // lastPart is asked before the part in hand is counted, so a rule for three parts must hold
    // when two have been counted. When it holds, countPart is not called.
    if (combine && combine->lastPart && combine->lastPart(*scene)) {
        // Must come before the new item is listed: itReset removes whatever the bar holds, not
        // just the parts.
        host->itReset();
        cls = combine->item;
        windowFrame = combine->windowFrame;
    } else if (combine && combine->countPart) {
        combine->countPart(*scene);
    }
    auto item = giver.stage().createAs<Item>(cls);
    if (!item) return false;  // not an item class: a stage table mistake, nothing given
    host->addChild(item);
    host->addItem(item);
    scene->itemflag = true;
    if (rt::Clip* win = host->child("itWin")) {
        // Frame 2 first: itMc is placed on that frame alone, so a closed window has no picture
        // clip to find.
        win->gotoAndStop(2);
        if (rt::Clip* pic = win->child("itMc")) pic->gotoAndStop(windowFrame);
    }
    return true;
}

// =================================================================================
// Item window
// =================================================================================

void ItemWindow::onFrame(int frame) {
    stop();
    if (frame != 2) return;
    parentObject = dynamic_cast<Host*>(parent());
    if (parentObject)
        if (Scene* s = parentObject->scene()) s->btnOff();
    stage().services().audio->playEffect("getSE");
    if (rt::Clip* close = child("closeBtn"))
        close->listen(rt::EventType::TouchEnd, "onTouchEnd", [this](const rt::InputEvent& e) { onTouchEnd(e); });
}

void ItemWindow::reSet() {
    if (rt::Clip* close = child("closeBtn")) close->unlisten(rt::EventType::TouchEnd, "onTouchEnd");
}

void ItemWindow::onTouchEnd(const rt::InputEvent& e) {
    (void)e;
    // The button is placed on frame 2 alone, so its listener comes off before the window returns
    // to frame 1.
    reSet();
    if (parentObject)
        if (Scene* s = parentObject->scene()) s->btnOn();
    gotoAndStop(1);
}

void registerItemWindow(rt::Registry& registry, const StageBook& book) {
    // The window is not modal, but a touch on it stays on it: what it covers does not
    // answer. The scene around it stays live.
    registry.add<ItemWindow>({.name = "itwinmc",
                              .frames = 2,
                              .placements = {{"itMc", "itempicmc", 2, 2, 220, 295},
                                             {"closeBtn", "itwinclosebtnmc", 2, 2, 240, 500}},
                              .looks = {{1, art::nothing()},
                                        {2, art::card({120, 245, 400, 320}, 0xfffdf2ff, "", true, 24)}}});
    rt::ClipDef pics{.name = "itempicmc", .frames = shell::shape::kItemPictures};
    for (int n = 1; n <= shell::shape::kItemPictures; ++n) {
        // The window shows the item large and names it as the bar and the scene do.
        const rt::Captioned* item = book.itemPicture(n);
        // Placed at (220, 295), the card ends at y 485, above the close button at 500.
        pics.looks[n] = rt::look({.rect = {0, 0, 200, 190},
                                  .fill = 0xfff7c2ff,
                                  .caption = item ? item->caption : "item picture " + std::to_string(n),
                                  .picture = item ? item->glyphs : rt::Glyphs{},
                                  .fontSize = 24});
    }
    registry.add(std::move(pics));
    registry.add({.name = "itwinclosebtnmc",
                  .frames = 1,
                  .looks = {{1, art::card({0, 0, 160, 55}, art::kButton, "OK, close", true)}}});
}

}  // namespace framework
