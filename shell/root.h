#pragma once
// The root scene `rootmc`: one clip for the whole run whose frames are the screens.
//
//   frame  label      screen
//   1      -          splash: waits until more than 3000 ms have passed
//   2      "init"     the root plays on from here ...
//   6      -          ... and stops: the start-up of the outside services, `initmc`
//   10     "home"     title (`title`, `cm`); the music clip `bgmc` stays from here on
//   15     "select"   stage select (`select`)
//   20     "album"    album (`album`)
//   25-49  "st1".."st25"  a stage: `game`, `adMc`, `me`, `hint`
//   50     "end"      the ending (`ending`)
//
// Code moves between screens by label alone: root->gotoAndStop("select").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clip.h"
#include "shell/holders.h"
#include "runtime/stage.h"

namespace rt {
class Registry;
}

namespace shell {

/// The root position of stage n (1..25): "st<n>".
inline std::string stagePosition(int n) { return "st" + std::to_string(n); }

class RootClip : public rt::Clip {
public:
    /// The cross-promotion window may still open in this run (set by the start-up,
    /// cleared by the window when it opens).
    bool opf{false};
    /// The application identifier; it names the save store.
    std::string appid;

    [[nodiscard]] std::optional<std::string> inspect(std::string_view field) const override;

protected:
    void onFrame(int frame) override;

private:
    void splash();
    void timeOver();
    void startUp();
    void moveStage();
    void onExit(rt::AppEvent& e);

    std::int64_t splashStartTimeGet_{0};
    bool interstitialDue_{false};  // the last check saw the fifth result
};

/// `admc`, the root's advertisement backdrop `adMc`: a slim banner strip that covers no
/// control. It shows (frame 2) while something that asked for it is on the stage (the
/// in-stage menu, the game-over panel) and hides (frame 1) once nothing is, by whatever
/// road they left.
class AdBackdrop : public rt::Clip {
public:
    void showFor(const rt::Clip& holder);
    void hideFor(const rt::Clip& holder);

protected:
    void onFrame(int frame) override;

private:
    void follow();
    Holders holders_;
};

/// `initmc`: plays to its frame 10, then sets the ambient audio mode and shows "home".
class InitClip : public rt::Clip {
public:
    rt::Clip* parentObject{nullptr};

protected:
    void onFrame(int frame) override;
};

void registerRoot(rt::Registry& registry);

}  // namespace shell
