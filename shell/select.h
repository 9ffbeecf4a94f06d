#pragma once
// The stage select (`selectmc`, root position "select"): 25 stage buttons whose locks
// come from the save store, plus `home` and `album`. Two taps start a stage: the first
// selects an open button, the second on the selected button moves the root to it.
//
// Button frames:     locked   ready   selected
//   stage 1            -        1        2
//   stages 2..25       1        2        3

#include <optional>
#include <string>
#include <string_view>

#include "runtime/clip.h"

namespace rt {
class Registry;
}

namespace shell {

class SelectClip : public rt::Clip {
public:
    rt::Clip* parentObject{nullptr};
    /// Every stage button back to frame 1: a selected button returns to ready.
    void btReset();

protected:
    void onFrame(int frame) override;
};

/// `stagebtn01mc` .. `stagebtn25mc`.
class StageButton : public rt::Clip {
public:
    explicit StageButton(int stage) : n_(stage) {}

    [[nodiscard]] int stageNumber() const { return n_; }
    [[nodiscard]] int readyFrame() const { return n_ == 1 ? 1 : 2; }
    [[nodiscard]] int selectedFrame() const { return n_ == 1 ? 2 : 3; }

    rt::Clip* parentObject{nullptr};
    bool stc{false};  ///< stages from 2 on: `stc<N>` as last read

    [[nodiscard]] std::optional<std::string> inspect(std::string_view field) const override;

protected:
    void onFrame(int frame) override;

private:
    void btClick();
    void stClick();
    void clickSound();

    int n_;
};

template <int N>
class StageButtonOf : public StageButton {
public:
    StageButtonOf() : StageButton(N) {}
};

void registerSelect(rt::Registry& registry);

}  // namespace shell
