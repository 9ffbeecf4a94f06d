#pragma once
// Press-feedback buttons: a clip with frames "off" (up) and "on" (pressed).
//
// On mouse down a button plays `ClickSE`, runs its action (if any) and shows "on"; a
// mouse up on it or the pointer leaving it shows "off" again. The action runs on the
// press, whether or not the press is released on the button. While "on" it takes no
// further press.
//
//   class            action on press                    mouse up returns it to "off"
//   pressbtnmc       the holder's (setAction), if any   yes
//   sharebtnmc       nothing                            yes
//   endhomebtnmc     music on again, root to "home"     yes
//   albumbtnmc       the holder's, if any               no: stays pressed until roll out
//   reviewbtnmc      opens the review link              yes
//   storebtnmc       opens the store link               yes
//   hostpressbtnmc   the holder's, if any               yes
//
// A holder that wants the classic "act on release" listens for Click on the placed
// button itself; the press feedback then comes first, the holder's action at release.

#include <functional>
#include <optional>
#include <string>

#include "runtime/clip.h"

namespace rt {
class Registry;
}

namespace shell {

class PressButton : public rt::Clip {
public:
    /// An action run on every press, after the click sound and the class's own action.
    void setAction(std::function<void()> action) { holderAction_ = std::move(action); }
    /// The caption drawn on the button ("" for none); by default its class's, else its
    /// instance name.
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    /// The face's size where the holder lines the button up with its own (same origin).
    void setSize(float width, float height) { size_ = rt::Rect{0, 0, width, height}; }

    [[nodiscard]] bool pressed() const { return currentFrame() == 2; }
    [[nodiscard]] const rt::Look* look() const override;

protected:
    void onFrame(int frame) override;
    /// The class's own action, run on the press.
    virtual void action() {}
    /// Whether a mouse up returns the button to "off" (all but the album's picture button).
    [[nodiscard]] virtual bool releasesOnMouseUp() const { return true; }
    void clickSound();

    virtual void MouseDownFunc();
    void MouseUpFunc();
    void MouseRollOutFunc();

private:
    std::function<void()> holderAction_;
    std::optional<std::string> caption_;
    std::optional<rt::Rect> size_;
    mutable rt::Look look_;
};

/// `pressbtnmc`: a plain face; its holder attaches the action.
class PlainPressButton : public PressButton {};

/// `sharebtnmc`: its action `twdd` does nothing.
class ShareButton : public PressButton {
protected:
    void action() override {}
};

/// `endhomebtnmc`: the ending's close button. Its `Click` plays the click sound itself,
/// turns the music on again and shows the title, before the button takes its pressed look.
class EndHomeButton : public PressButton {
public:
    void Click();

protected:
    void MouseDownFunc() override;
};

/// `albumbtnmc`: no mouse-up handler; it keeps its pressed look until the pointer leaves.
class AlbumButton : public PressButton {
protected:
    [[nodiscard]] bool releasesOnMouseUp() const override { return false; }
};

/// `reviewbtnmc`: `seni` opens the review page of the platform.
class ReviewButton : public PressButton {
protected:
    void action() override;
};

/// `storebtnmc`: `seni` opens the store page (the same on every platform).
class StoreButton : public PressButton {
protected:
    void action() override;
};

/// `hostpressbtnmc`: the stage host's menu button; the host attaches the action.
class HostPressButton : public PressButton {};

void registerPressButtons(rt::Registry& registry);

}  // namespace shell
