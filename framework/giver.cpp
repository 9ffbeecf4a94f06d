#include "framework/giver.h"

#include <map>

#include "framework/art.h"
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
    const Scene* scene = giver.ancestor<Scene>();
    return scene && scene->started() && !scene->playEnded() && giver.ancestor<Host>();
}

bool give(rt::Clip& giver, std::string_view itemClass, int picture) {
    return give(giver, itemClass, picture, nullptr);
}

bool give(rt::Clip& giver, std::string_view itemClass, int picture, const CombineRule* combine) {
    if (!mayGive(giver)) return false;
    Host* host = giver.ancestor<Host>();
    Scene* scene = giver.ancestor<Scene>();
    std::string cls(itemClass);
    if (combine && combine->lastPart && combine->lastPart(*scene)) {
        host->itReset();
        cls = combine->item;
        picture = combine->picture;
    } else if (combine && combine->countPart) {
        combine->countPart(*scene);
    }
    auto item = giver.stage().createAs<Item>(cls);
    if (!item) return false;  // not an item class: a stage table mistake, nothing given
    host->addChild(item);
    host->addItem(item);
    scene->itemflag = true;
    if (rt::Clip* win = host->child("itWin")) {
        win->gotoAndStop(2);
        if (rt::Clip* pic = win->child("itMc")) pic->gotoAndStop(picture);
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
    reSet();
    if (parentObject)
        if (Scene* s = parentObject->scene()) s->btnOn();
    gotoAndStop(1);
}

namespace {

// What each item picture shows, for the placeholder cards.
const std::map<int, std::string>& pictureCaptions() {
    // The item each picture shows, by the name of its item class.
    static const std::map<int, std::string> captions = {
        {1, "item A"}, {27, "item JJ"}, {83, "item hu1b / aohuu"}, {3, "item c"}, {9, "item i"},
        {10, "item j"}, {11, "item k"}, {13, "item m"}, {14, "item n"}, {15, "item o"}, {26, "item w2"},
        {29, "item w4"}, {36, "item hed5"}, {37, "item hed1"}, {38, "item kait"}, {56, "item hae"},
        {58, "item ame2"}, {61, "item sao"}, {62, "item fs"}, {75, "item sai"}, {76, "item buhin4"},
        {77, "item buhin5"}, {78, "item buhin6"}, {79, "item hibi"}, {80, "item huta"}, {81, "item hu1a"},
        {82, "item hu2a"}, {84, "item hu3b"}, {85, "item hu2b"}, {86, "item hu4"}, {87, "item houtyou"},
        {88, "item zan"}, {89, "item hone"}, {90, "item pet"}, {91, "item nabe1"}, {92, "item nabe2"},
        {93, "item ki"}, {94, "item tuku"}, {95, "item match"}, {96, "item stki"}, {97, "item imo"},
        {98, "item ane"}, {99, "item h30"}, {100, "item h10"}, {101, "item p1"}, {102, "item p2"},
        {103, "item p3"}, {104, "item p4"}, {105, "item p5"}, {106, "item ku1"}, {107, "item ku2"},
        {108, "item ku3"}, {109, "item ninjin"}, {110, "item huku"}, {111, "item katu1"}, {112, "item katu2"},
        {113, "item kts"}, {114, "item oma"}, {115, "item ebi"}, {116, "item fpan"}, {117, "item pop"},
        {118, "item doll"}, {119, "item hasami"}, {120, "item hed2"}, {121, "item yase"}, {122, "item dan"},
        {124, "item item38"},
    };
    return captions;
}

}  // namespace

void registerItemWindow(rt::Registry& registry) {
    // The window's card and picture take no touches: the window is not modal.
    registry.add<ItemWindow>({.name = "itwinmc",
                              .frames = 2,
                              .placements = {{"itMc", "itempicmc", 2, 2, 220, 295},
                                             {"closeBtn", "itwinclosebtnmc", 2, 2, 240, 500}},
                              .looks = {{1, art::nothing()},
                                        {2, art::card({120, 245, 400, 320}, 0xfffdf2ff, "", false, 24)}}});
    rt::ClipDef pics{.name = "itempicmc", .frames = 124};
    for (int n = 1; n <= 124; ++n) {
        auto it = pictureCaptions().find(n);
        std::string caption = it != pictureCaptions().end() ? it->second : "item picture " + std::to_string(n);
        pics.looks[n] = art::card({0, 0, 200, 190}, 0xfff7c2ff, caption, false, 26);
    }
    registry.add(std::move(pics));
    registry.add({.name = "itwinclosebtnmc",
                  .frames = 1,
                  .looks = {{1, art::card({0, 0, 160, 55}, art::kButton, "OK, close", true)}}});
}

}  // namespace framework
