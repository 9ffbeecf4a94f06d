#pragma once
// The panels around a stage: clear cues and clear panels, the in-stage menu, the hint
// panels and the first-play tutorial.
//
//   clearcuemc / deepclearcuemc  30 frames in a success frame, then the host's `sc`
//                                frame 2; the host is 3 (deep: 4) parents up
//   clear01mc..clear24mc         frame 2 opens: unlock the next stage, count the result,
//                                seicouSE, arm next / retry / home; clearanimmc holds
//                                the buttons back for 60 frames
//   memc                         the in-stage menu (root `me`): frame 1 closed (starts a
//                                network monitor), frame 2 open (silence, mute switch,
//                                close, home, retry, hint while the network is there)
//   hintnotemc                   what a dimmed Hint button says when tapped (`hintNote`)
//   hint01mc..hint25mc           root `hint`: each opening shows the next hint page
//   tyuholdermc / tyumc          stage 1's 500-frame tutorial, close and replay
//
// Full-screen panels take every touch; the menu and the hint panel sit above the host
// on the root, so they still work over the game-over and clear panels.

#include <memory>
#include <functional>
#include <optional>
#include <string>

#include "runtime/clip.h"
#include "runtime/services.h"

namespace rt {
class Registry;
}

namespace framework {

class StageBook;

class Host;

/// A clear panel (one class per stage, clearNNmc).
class ClearPanel : public rt::Clip {
public:
    Host* parentObject{nullptr};
    void nextBtnClick();
    void reBtnClick();
    void homeClick();
    void reSet();
    void sePlay();

protected:
    void onFrame(int frame) override;
};

class StageMenu : public rt::Clip {
public:
    bool jflag{false};
    bool sound{false};
    std::shared_ptr<rt::NetworkMonitor> monitor;
    rt::Clip* parentObject{nullptr};

    void checkHTTP();
    void moveStage();
    void hintBtnClick();
    void myuBtnClick();
    void closeBtnClick();
    void homeClick();
    void reBtnClick();
    void reSet();

    [[nodiscard]] std::optional<std::string> inspect(std::string_view field) const override;

protected:
    void onFrame(int frame) override;
};

/// The panel's Hint button (`hintBtn`) as the network allows: online, bright and
/// calling `open` on `type`; offline, dimmed, and a tap shows the note that hints need
/// the network, at `noteAt` in the panel's coordinates. Called every frame: each state
/// is armed once.
void showHintButton(rt::Clip& panel, rt::EventType type, bool online, const std::function<void()>& open,
                    rt::Point noteAt);
/// Disarms the Hint button in both states and takes its note away (the panel closes).
void disarmHintButton(rt::Clip& panel, rt::EventType type);
/// The note's text.
inline constexpr const char* kHintsNeedNetwork = "Hints need a\nnetwork connection";

class HintPanel : public rt::Clip {
public:
    /// Pages already shown, as read at the last opening.
    std::int64_t hint{0};
    void closeBtnClick();
    [[nodiscard]] std::optional<std::string> inspect(std::string_view field) const override;

protected:
    void onFrame(int frame) override;
};

class Tutorial : public rt::Clip {
public:
    void reSet();

protected:
    void onFrame(int frame) override;
};

void registerClear(rt::Registry& registry);
void registerMenu(rt::Registry& registry);
void registerHints(rt::Registry& registry, const StageBook& book);
void registerTutorial(rt::Registry& registry);

}  // namespace framework
