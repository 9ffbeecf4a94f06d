#pragma once
// The stage host `hostmc` (root instance `game`): one behaviour for all 25 stages.
//
//   frame 1  intro: `stagestartmc` rings the bell and, 60 frames later, shows frame 2.
//            Entering it also takes away any item still hanging from the host, so no
//            item outlives the play it was given in.
//   frame 2  play: the scene `bg`, the arrows, the bar `botmb`, the menu button `meBtn`,
//            the item window `itWin`, the tutorial holder `tyu` (stage 1), the game-over
//            holder `gover` and the clear panel `sc`, drawn in that order. Items are
//            children added by code, so they are drawn above all of these.
//            Of `gover` and `sc`, only the first that a play opens opens: one play, one
//            outcome, one result counted.
//
// What varies between the stages is one table (hostRow): the event on which the menu
// button opens the menu, and whether the stage has the first-play tutorial.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clip.h"

namespace rt {
class Registry;
}

namespace framework {

class Item;
class Scene;

/// Slot i of the bar holds the item origin at (kSlotX + kSlotStep * i, kSlotY).
inline constexpr float kSlotX = 80;
inline constexpr float kSlotStep = 120;
inline constexpr float kSlotY = 980;
/// The scene's x at views 1 to 4.
inline constexpr float kViewX[4] = {0, -514, -814, -1250};

enum class MenuEvent { Click, TouchEnd };

/// What one stage's host does differently.
struct HostRow {
    MenuEvent menu{MenuEvent::Click};
    bool tutorial{false};
};

/// The row of stage n (1..25).
[[nodiscard]] HostRow hostRow(int stage);

/// "stNN..." -> NN, or 0 when the name does not start that way.
[[nodiscard]] int stageOfClassName(std::string_view cls);

class Host : public rt::Clip {
public:
    /// The current view, 1 to 4; 1 at each play start-up, then only the arrows set it.
    int stflag{1};
    /// The inventory in order of giving; index i is slot i. Every entry is also a child.
    std::vector<std::shared_ptr<Item>> itemMcList;
    /// The save key `ft` as read at the last play start-up (stage 1).
    bool ft{false};

    /// Puts itemMcList[i] at slot i, for every i.
    void setup();
    /// Empties the bar: Endm2 on the first item, as many times as the list held items.
    void itReset();
    /// The menu button's handler: opens the root's menu `me`.
    void onClick(const rt::InputEvent& e);

    /// Appends a new item (already a child) and lays the bar out.
    void addItem(const std::shared_ptr<Item>& item);
    /// Opens the game-over panel on failure picture n (1..29): `gover` frame 2, then
    /// `gover.gmc.gimg` frame n, which records the picture. Nothing once a panel has
    /// opened in this play.
    void showGameOver(int picture);
    /// Opens the clear panel `sc` (stage 25: its ending trigger). Nothing once a panel
    /// has opened in this play, so a failure never also clears.
    void showClear();
    /// Whether the game-over panel or the clear panel has opened in this play.
    [[nodiscard]] bool panelOpened() const;

    /// The stage this host runs (1..25).
    [[nodiscard]] int stageNumber() const;
    [[nodiscard]] Scene* scene() const;

    [[nodiscard]] std::optional<std::string> inspect(std::string_view field) const override;

protected:
    void onFrame(int frame) override;

private:
    void playStartUp();
    void dropLeftovers();
    /// The panel that ends a play is never hidden under the in-stage menu: it closes.
    void closeMenu();
};

/// Declares the hosts st01hostmc..st25hostmc and the intro.
void registerHosts(rt::Registry& registry);

}  // namespace framework
