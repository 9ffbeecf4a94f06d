#pragma once
// Stage 25's scene `st25bgmc` and what its parts share.
//
// Three figures (n1Mc, n2Mc, n3Mc), each with a head slot showing head 1, head 2, head 5
// or none; the box yBox that gives scissors; the doll; the decisive box dBox; a trap.
// Head 2 on figure 2 makes figure 2 hand over the aohuu item; on figure 1 (while it
// wears a head) that item sets aflag, which the final touch on dBox needs. The scissors
// cut the doll, the cut doll gives the doll item, and the doll item goes into dBox.

#include <optional>
#include <string>
#include <string_view>

#include "framework/content.h"
#include "framework/scene.h"
#include "stages/common/kinds.h"

namespace rt {
class Registry;
}

namespace stages::st25 {

// =================================================================================
// The frames that mean a state, of the objects that more than one part names
// =================================================================================

// A figure's head slot: no head, or the head it shows (the bear's, the monkey's, the
// ogre's).
namespace slot {
enum Frame : int { kNoHead = 1, kBear = 2, kMonkey = 3, kOgre = 4 };
}
// Figure 1, the figure in a shirt: standing, or the ogre's head on it too soon (the
// trap went off).
namespace figure1 {
enum Frame : int { kStanding = 1, kOgreTooSoon = 2 };
}
// Figure 1's body: as it stands, flinching at a touch, holding the blue charm, and having
// handed a second one over.
namespace body1 {
enum Frame : int { kStands = 1, kFlinches = 2, kHoldsCharm = 3, kGaveSecond = 4 };
}
// The box: closed, open and handing out the scissors, the note inside it.
namespace box {
enum Frame : int { kClosed = 1, kOpen = 2, kNoteInside = 3 };
}
// The doll: hung by its string, laughing at a touch too soon, cut down, waiting to be
// taken, a blue charm hung where it was.
namespace doll {
enum Frame : int { kHanging = 1, kLaughs = 2, kCutDown = 3, kToTake = 4, kCharmHung = 5 };
}
// The last box, dBox: empty, laughing at a touch too soon, the doll settling in it, ready
// for the final touch, open.
namespace lastBox {
enum Frame : int { kEmpty = 1, kLaughs = 2, kDollIn = 3, kReady = 4, kOpen = 5 };
}

class Scene : public framework::Scene {
public:
    bool aflag{false};  ///< figure 1 has received the aohuu item
    bool bflag{false};  ///< the box has been opened at least once
    bool cflag{false};  ///< the doll has been cut
    bool dflag{false};  ///< the doll has received an aohuu item
    bool hon1{true};    ///< the slot of figure 1 shows a head
    bool hon2{true};    ///< ... of figure 2
    bool hon3{true};    ///< ... of figure 3
    /// The cut doll has been taken: until then a blue charm on the doll would take the
    /// doll's place and leave the doll for ever out of reach, so it does nothing.
    bool dollTaken{false};

    /// The head flag of slot k (1..3).
    [[nodiscard]] bool hon(int k) const { return k == 1 ? hon1 : k == 2 ? hon2 : hon3; }
    bool& honFlag(int k) { return k == 1 ? hon1 : k == 2 ? hon2 : hon3; }


protected:
    [[nodiscard]] std::vector<Field> fields() const override {
        return {{"aflag", &aflag}, {"bflag", &bflag}, {"cflag", &cflag}, {"dflag", &dflag},
                {"hon1", &hon1},   {"hon2", &hon2},   {"hon3", &hon3},   {"dollTaken", &dollTaken}};
    }
    void clearState() override;
};

// Where the objects stand in the scene (x from the scene's left edge; the views show
// 0..640, 514..1154, 814..1454 and 1250..1890). Whatever takes a touch or a drop lies
// between two view edges (514, 640, 814, 1154, 1250, 1454), so that no view shows a
// sliver of it.
namespace layout {
inline constexpr float kFigureY = 150;
inline constexpr float kFigure1X = 110;  // view 1
inline constexpr float kFigure2X = 402;  // view 1, between the item window's button and the edge at 514
inline constexpr float kFigure3X = 665;  // view 2
inline constexpr float kSlotSize = 110;
inline constexpr float kBodyY = 250;     // below the slot, an item's width clear of it
inline constexpr float kBodyW = 110, kBodyH = 200;
inline constexpr float kBoxX = 900, kBoxY = 280, kBoxSize = 140;     // views 2 and 3
inline constexpr float kDollX = 1270, kDollY = 560, kDollW = 160;    // views 3 and 4, below the arrows
inline constexpr float kDollCutH = 100, kDollBodyY = 200, kDollBodyH = 150;
inline constexpr float kDBoxX = 1465, kDBoxY = 230, kDBoxSize = 180;  // view 4, above the arrows
inline constexpr float kTrapX = 1745, kTrapY = 250, kTrapSize = 120;  // view 4
}  // namespace layout

void registerScene(rt::Registry& registry);
void registerObjects(rt::Registry& registry);
void registerItems(rt::Registry& registry, framework::StageContent& content);
void registerEnding(rt::Registry& registry);

/// What the items are, in the bar, the item window and the scene alike.
namespace items {
inline const common::ItemName kHead1{"hed1mc", 37, "bear's head", {{.emoji = "🐻"}}};
inline const common::ItemName kHead2{"hed2mc", 120, "monkey's head", {{.emoji = "🐵"}}};
inline const common::ItemName kHead5{"hed5mc", 36, "ogre's head", {{.emoji = "👹"}}};
// Item picture 83 is stage 16's blue charm too, and the item window draws it as stage 16
// does: the same blue heart here, in the bar, on the figures and on the doll.
inline const common::ItemName kCharm{"aohuumc", 83, "blue charm", {{.emoji = "💙", .size = 0.8f}}};
inline const common::ItemName kNote{"kaitmc", 38, "note", {{.emoji = "📝"}}};
inline const common::ItemName kScissors{"hasamimc", 119, "scissors", {{.emoji = "✂️"}}};
inline const common::ItemName kDoll{"dollmc", 118, "doll", {{.emoji = "🪆"}}};
}  // namespace items

}  // namespace stages::st25
