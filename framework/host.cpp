#include "framework/host.h"

#include <algorithm>
#include <cstdio>

#include "framework/art.h"
#include "framework/game_over.h"
#include "framework/item.h"
#include "framework/panels.h"
#include "framework/scene.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/names.h"
#include "shell/press_button.h"
#include "shell/save_keys.h"

namespace framework {

// =================================================================================
// What varies between the stages' hosts
// =================================================================================

namespace {
constexpr MenuEvent C = MenuEvent::Click;
constexpr MenuEvent T = MenuEvent::TouchEnd;
// Stage 2's menu button answers a touch released over it wherever it began; the other
// hosts want a press and a release on the button, as most controls of the game do.
// Only stage 1 has the first-play tutorial.
}  // namespace

HostRow hostRow(int stage) {
    if (stage == 1) return {C, true};
    if (stage == 2) return {T, false};
    return {C, false};
}

int stageOfClassName(std::string_view cls) {
    if (cls.size() < 4 || cls[0] != 's' || cls[1] != 't') return 0;
    if (cls[2] < '0' || cls[2] > '9' || cls[3] < '0' || cls[3] > '9') return 0;
    return (cls[2] - '0') * 10 + (cls[3] - '0');
}

// =================================================================================
// Host
// =================================================================================

int Host::stageNumber() const { return stageOfClassName(className()); }

Scene* Host::scene() const { return dynamic_cast<Scene*>(child("bg")); }

void Host::onFrame(int frame) {
    stop();
    if (frame == 1) dropLeftovers();
    if (frame == 2) playStartUp();
}

void Host::playStartUp() {
    const HostRow row = hostRow(stageNumber());
    stflag = 1;
    if (row.tutorial) {
        ft = shell::openSave(stage()).boolOr(shell::keys::kTutorialSeen);
        if (!ft)
            if (Clip* tyu = child("tyu")) tyu->gotoAndStop(2);
    }
    itemMcList.clear();
    setup();
    if (Clip* me = child("meBtn")) {
        if (auto* face = dynamic_cast<shell::PressButton*>(me)) face->setCaption("Menu");
        auto type = row.menu == MenuEvent::TouchEnd ? rt::EventType::TouchEnd : rt::EventType::Click;
        me->listen(type, "onClick", [this](const rt::InputEvent& e) { onClick(e); });
    }
    // The scene starts play in this same frame: its objects arm their touches as they
    // are built, and a touch before the scene's start-up would end nothing (Reset acts
    // only once play has started).
    if (Scene* s = scene(); s && !s->started()) s->gotoAndStop(2);
}

void Host::dropLeftovers() {
    // Items are children added by code and survive the host's frame changes. Play always
    // ends through the scene's Reset, which empties the bar; anything still here was
    // given after that and must not reach the next play.
    std::vector<std::shared_ptr<Item>> left;
    for (const auto& c : children())
        if (auto item = std::dynamic_pointer_cast<Item>(c)) left.push_back(item);
    for (auto& item : left) item->Endm2();
    itemMcList.clear();
}

void Host::setup() {
    for (std::size_t i = 0; i < itemMcList.size(); ++i) {
        itemMcList[i]->x = kSlotX + kSlotStep * static_cast<float>(i);
        itemMcList[i]->y = kSlotY;
    }
}

void Host::itReset() {
    const std::size_t m = itemMcList.size();
    for (std::size_t i = 0; i < m && !itemMcList.empty(); ++i) {
        std::shared_ptr<Item> first = itemMcList.front();  // keeps it alive through Endm2
        first->Endm2();
    }
}

void Host::onClick(const rt::InputEvent& e) {
    (void)e;
    if (Clip* root = stage().root())
        if (Clip* me = root->child("me")) me->gotoAndStop(2);
}

void Host::addItem(const std::shared_ptr<Item>& item) {
    itemMcList.push_back(item);
    setup();
}

bool Host::panelOpened() const {
    for (const char* name : {"gover", "sc"})
        if (const Clip* c = child(name); c && c->currentFrame() > 1) return true;
    return false;
}

void Host::closeMenu() {
    if (Clip* root = stage().root())
        if (auto* menu = dynamic_cast<StageMenu*>(root->child("me")); menu && menu->currentFrame() == 2)
            menu->closeBtnClick();
}

void Host::showGameOver(int picture) {
    Clip* gover = child("gover");
    if (!gover || panelOpened()) return;
    closeMenu();
    gover->gotoAndStop(2);
    if (Clip* gimg = gover->find("gmc.gimg")) selectFailurePicture(*gimg, picture);
}

void Host::showClear() {
    Clip* sc = child("sc");
    if (!sc || panelOpened()) return;
    closeMenu();
    sc->gotoAndStop(2);
}

std::optional<std::string> Host::inspect(std::string_view field) const {
    if (field == "stflag") return std::to_string(stflag);
    if (field == "itemMcList") {
        std::string out;
        for (const auto& item : itemMcList) {
            if (!out.empty()) out += ' ';
            out += item->className();
        }
        return out;
    }
    if (field == "ft") return ft ? "true" : "false";
    return std::nullopt;
}

// =================================================================================
// The stage-start intro
// =================================================================================

namespace {

class StageStart : public rt::Clip {
public:
    [[nodiscard]] const rt::Look* look() const override {
        const auto* host = dynamic_cast<const Host*>(parent());
        int n = host ? host->stageNumber() : 0;
        // A count of the second left before play, 3 to 1.
        const int left = (60 - currentFrame()) / 20 + 1;
        look_ = rt::look({.rect = {120, 380, 400, 280},
                          .fill = art::kPaper,
                          .caption = "Stage " + std::to_string(n) + ": get ready! " + std::to_string(left),
                          .picture = {{.emoji = "🔔", .size = 0.9f}},
                          .fontSize = 30});
        return &look_;
    }

protected:
    void onFrame(int frame) override {
        if (frame == 1) stage().services().audio->playEffect("bellSE");
        if (frame == 60) {
            stop();
            if (Clip* host = parent()) host->gotoAndStop(2);
        }
    }

private:
    mutable rt::Look look_;
};

class BottomBar : public rt::Clip {};

}  // namespace

void registerHosts(rt::Registry& registry) {
    registry.add<StageStart>({.name = "stagestartmc", .frames = 60, .plays = true, .loops = false});
    registry.add<BottomBar>({.name = "botmbmc",
                             .frames = 2,
                             .looks = {{1, art::card({0, 0, 640, 130}, 0x5b4636ff, "", false)},
                                       {2, art::card({0, 0, 640, 130}, 0x3a3a3aff, "", false)}}});

    for (int n = 1; n <= shell::shape::kStages; ++n) {
        const std::string nn = shell::twoDigits(n);
        std::vector<rt::Placement> play = {
            {"bg", "st" + nn + "bgmc", 2, 2, 0, 0},
            {"botmb", "botmbmc", 2, 2, 0, 915},
            {"rightBtn", "rightbtnmc", 2, 2, 570, 420},
            {"leftBtn", "leftbtnmc", 2, 2, 0, 420},
            {"meBtn", "hostpressbtnmc", 2, 2, 530, 12},
            {"itWin", "itwinmc", 2, 2, 0, 0},
        };
        if (hostRow(n).tutorial) play.push_back({"tyu", "tyuholdermc", 2, 2, 0, 0});
        play.push_back({"gover", "goverholdermc", 2, 2, 0, 0});
        play.push_back({"sc", n == shell::shape::kEndingStage ? "st" + nn + "endmc" : "clear" + nn + "mc", 2, 2, 0, 0});
        play.insert(play.begin(), {"intro", "stagestartmc", 1, 1, 0, 0});
        registry.add<Host>({.name = "st" + nn + "hostmc", .frames = 2, .placements = std::move(play)});
    }
}

}  // namespace framework
