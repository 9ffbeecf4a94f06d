#pragma once
// The title screen ("home"), the ending ("end") and the cross-promotion window.

#include <optional>
#include <string>
#include <string_view>

#include "runtime/clip.h"

namespace rt {
class Registry;
}

namespace shell {

/// `titlemc`: the title with its start control `stBtn` (a click moves to "select").
class TitleClip : public rt::Clip {
public:
    void reSet();

protected:
    void onFrame(int frame) override;

private:
    void stBtnClick();
};

/// `endbadgemc`: frame 1 the ending was not reached yet, frame 2 it was (`endf`).
class EndBadge : public rt::Clip {
public:
    bool flag{false};

protected:
    void onFrame(int frame) override;
};

/// `endmc`: the ending animation; `endSE` at frame 66, stops at 425 with `shakinSE`.
class EndingClip : public rt::Clip {
public:
    static constexpr int kFrames = 425;
    static constexpr int kEndSoundFrame = 66;

    [[nodiscard]] const rt::Look* look() const override;

protected:
    void onFrame(int frame) override;

private:
    mutable rt::Look look_;
};

/// `cmmc`: the cross-promotion window. The first arrival at the title in a run opens it
/// and closes it again at once, so that it never shows; the page is never loaded.
class CrossPromoClip : public rt::Clip {
protected:
    void onFrame(int frame) override;
};

void registerScreens(rt::Registry& registry);

}  // namespace shell
