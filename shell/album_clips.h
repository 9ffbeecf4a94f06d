#pragma once
// The album of failure pictures: the screen at the root's "album" position.
//
// Index
//   AlbumMc          the screen: three pages on one sliding strip, page controls, detail view
//   AlbumPagesMc     the page controls `ss`: previous, next, back to the stage select
//   AlbumEntryMc     one entry per failure picture: locked, or a thumbnail with a new mark
//   AlbumDetailMc    the detail view: one failure picture, captioned as the game-over panel does
//   AlbumCloseMc     the close clip of the detail view
//
// Every control here answers clicks, so it works whatever the touch input mode; the album
// itself turns gesture mode on for its swipes and leaves it on when it goes.

#include "shell/shape.h"
#include <optional>
#include <string>
#include <string_view>

#include "runtime/clip.h"

namespace rt {
class Store;
}

namespace shell {


/// The page (1 to 3) that holds entry N in the album's layout.
int albumPageOf(int picture);
/// The class of entry N: "albumentry01mc" .. "albumentry29mc".
std::string albumEntryClass(int picture);

class AlbumMc : public rt::Clip {
public:
    int pMax{0};          ///< pages on the strip
    int p{0};             ///< the page in view, or sliding into view
    int w{0};             ///< page pitch in pixels
    double textCalm{0};   ///< easing divisor: each step covers 1/textCalm of the way left

    void rightBtnClick();
    void leftBtnClick();
    /// A swipe anywhere: to the left is the next page, to the right the previous one.
    void onSwipe(const rt::InputEvent& e);
    /// One easing step of the strip towards page `p`.
    void eMove();
    /// Puts the strip exactly on page `p` and the page controls on frame `p`.
    void fMove();
    /// The way out: disarms the arrows, the easing and the swipe reaction.
    void Reset();

    std::optional<std::string> inspect(std::string_view field) const override;

protected:
    void onFrame(int frame) override;

private:
    void armEasing();
    void placeRooms(float room1x);
};

class AlbumPagesMc : public rt::Clip {
public:
    AlbumMc* parentObject{nullptr};

    void backBtnClick();
    /// Disarms the back control and ends the album's reactions.
    void off();

protected:
    void onFrame(int frame) override;
};

class AlbumEntryMc : public rt::Clip {
public:
    explicit AlbumEntryMc(int picture) : picture_(picture) {}

    std::string appid;
    rt::Store* so{nullptr};
    int i{0};  ///< the picture's stored state as last read: 0 unseen, 1 new, 2 opened
    AlbumMc* parentObject{nullptr};

    [[nodiscard]] int picture() const { return picture_; }
    /// Reads the picture's state and shows the new mark exactly while it is 1.
    void setUp();
    /// Opens the picture in the detail view; the first opening clears the new mark.
    void st1BtnClick();

    std::optional<std::string> inspect(std::string_view field) const override;

protected:
    void onFrame(int frame) override;

private:
    void readState();
    int picture_;
};

/// The class that shows failure picture N at its frame N wherever a stage fails (the
/// game-over panel's picture); its look's label there is the picture's caption.
inline constexpr const char* kFailurePictureClass = "gimgmc";

/// The detail view `plof1Mc`: closed at frame 1, failure picture N at frame N + 1. Its
/// caption is read from the registry at run time, so the album always says what the
/// game-over panel said; a picture nobody captions keeps its number.
/// An album entry's thumbnail: the failure picture's glyphs, drawn over the entry's
/// picture button, which takes the tap.
class AlbumThumbPicMc : public rt::Clip {
public:
    [[nodiscard]] const rt::Look* look() const override;

private:
    mutable rt::Look look_;
};

class AlbumDetailMc : public rt::Clip {
public:
    [[nodiscard]] int picture() const { return currentFrame() - 1; }
    [[nodiscard]] const rt::Look* look() const override;

private:
    mutable rt::Look look_;
};

class AlbumCloseMc : public rt::Clip {
public:
    rt::Clip* parentObject{nullptr};  ///< the detail view

    void closeBtnClick();
    /// Disarms the close control and closes the detail view.
    void reSet();

protected:
    void onFrame(int frame) override;
};

}  // namespace shell
