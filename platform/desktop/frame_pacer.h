#pragma once
// The desktop loop's clock: when the next displayed frame is due and whether a picture
// is owed. A picture is drawn once for each frame that ticked, and once more when the
// window was exposed or resized; between frames nothing is drawn again. Times are in the
// performance counter's units, far finer than a millisecond.

#include <cstdint>

namespace platform::desktop {

class FramePacer {
public:
    /// `period`: counter units per displayed frame; the first frame is due at `now`.
    FramePacer(std::uint64_t period, std::uint64_t now) : period_(period), next_(now) {}

    /// True when a displayed frame is due at `now` (and counts it as ticked); call until
    /// false. Far behind (a dragged window, an open dialog), it skips ahead instead of racing.
    bool frameDue(std::uint64_t now) {
        if (now < next_) return false;
        next_ += period_;
        if (now > next_ + 4 * period_) next_ = now + period_;
        owed_ = true;
        return true;
    }
    /// The window's picture was lost (exposed, resized): draw it again.
    void pictureLost() { owed_ = true; }
    /// True once for each picture owed: draw and present it now.
    bool takeDraw() {
        bool owed = owed_;
        owed_ = false;
        return owed;
    }
    /// How long from `now` until the next frame is due; 0 when it is.
    [[nodiscard]] std::uint64_t untilNext(std::uint64_t now) const { return now >= next_ ? 0 : next_ - now; }

private:
    std::uint64_t period_;
    std::uint64_t next_;
    bool owed_{false};
};

}  // namespace platform::desktop
