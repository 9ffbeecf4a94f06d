#pragma once
// The giver protocol `givermc` and the item window `itwinmc` (host instance `itWin`).
//
// give(): the give steps, in order: make the item, add it to the host as its topmost
// child, append it to itemMcList, lay the bar out, set the scene's itemflag, open the
// item window and show the item's picture in `itWin.itMc`. The giver's own steps (stop
// listening, show its taken frame) are the caller's.
//
// Once the scene's Reset has run, play is over and nothing more is given: give()
// returns false and changes nothing. (An item given during an end animation would act
// on the next play's scene; see Host, which also drops leftovers at its frame 1.)
//
// The item window is not modal: only its close button takes touches. Opening it hides
// the arrows and plays getSE; closing it shows the arrows for the current view.

#include <functional>
#include <string>
#include <string_view>

#include "runtime/clip.h"

namespace rt {
class Registry;
}

namespace framework {

class Host;
class StageBook;
class Scene;

/// A combine rule: when `lastPart` holds, the bar is emptied first and `item` given
/// instead of the giver's own; otherwise the giver gives its own part and `countPart`
/// counts it.
struct CombineRule {
    std::string item;
    int windowFrame{0};  ///< the item window frame that shows it
    std::function<bool(const Scene&)> lastPart{};
    std::function<void(Scene&)> countPart{};
};

/// A combine rule whose tests read the fields of the stage's scene class S.
template <class S>
CombineRule combineOf(std::string item, int windowFrame, std::function<bool(const S&)> lastPart,
                      std::function<void(S&)> countPart) {
    return {std::move(item), windowFrame,
            [lastPart](const Scene& s) {
                const auto* own = dynamic_cast<const S*>(&s);
                return own && lastPart(*own);
            },
            [countPart](Scene& s) {
                if (auto* own = dynamic_cast<S*>(&s)) countPart(*own);
            }};
}

/// The give steps from a giver anywhere inside the scene. False (nothing given) when
/// the giver is not inside a host's scene or play has ended.
bool give(rt::Clip& giver, std::string_view itemClass, int windowFrame);
/// The same with a combine rule (null: none).
bool give(rt::Clip& giver, std::string_view itemClass, int windowFrame, const CombineRule* combine);

/// Whether a giver inside this scene may still give (play has not ended).
[[nodiscard]] bool mayGive(const rt::Clip& giver);

class ItemWindow : public rt::Clip {
public:
    Host* parentObject{nullptr};
    /// Removes the listener from `closeBtn`.
    void reSet();
    void onTouchEnd(const rt::InputEvent& e);

protected:
    void onFrame(int frame) override;
};

/// The item window, its picture clip `itempicmc` (pictures 1..124) and its buttons.
void registerItemWindow(rt::Registry& registry, const StageBook& book);

}  // namespace framework
