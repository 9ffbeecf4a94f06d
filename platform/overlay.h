#pragma once
// What the platform itself says inside the game's window, drawn above the game in the
// game's own look: a yes/no question (the quit question) and short notices (a link that
// could not be opened). It knows no window system: the front end draws it on its canvas
// after the game and hands it the input it takes.
//
//   question  a panel with the question, "Yes" and "No"; while it is open it takes every
//             touch, Enter answers Yes and Escape (or the back key) No
//   notice    a plate at the top of the screen for a few seconds; it takes no touch

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/render.h"

namespace platform {

class Overlay {
public:
    using Answer = std::function<void(bool yes)>;

    /// How long a notice stays, in milliseconds.
    static constexpr std::int64_t kNoticeMs = 4000;

    /// Opens the question panel; `answer` hears the player's answer once. A question
    /// asked while another is open is answered No at once: one question at a time.
    void ask(std::string question, Answer answer);
    [[nodiscard]] bool asking() const { return static_cast<bool>(answer_); }
    /// Answers the open question (keys: Enter yes, Escape no); nothing open, nothing happens.
    void answer(bool yes);
    /// A touch lifted at a screen point while the question is open: Yes or No if it is on
    /// one of them, else nothing. Returns whether the overlay took it (always, while open).
    bool tap(rt::Point at);

    /// Shows a notice from `nowMs` on; a new one replaces the one showing.
    void notify(std::string text, std::int64_t nowMs);
    [[nodiscard]] bool noticeShowing(std::int64_t nowMs) const;

    /// The looks to draw now, each with its screen origin, bottom first.
    struct Part {
        rt::Look look;
        rt::Point at;
    };
    [[nodiscard]] std::vector<Part> parts(std::int64_t nowMs) const;
    void draw(rt::Canvas& canvas, std::int64_t nowMs) const;

    /// Where the answers lie on the screen.
    [[nodiscard]] static rt::Rect yesButton();
    [[nodiscard]] static rt::Rect noButton();

private:
    std::string question_;
    Answer answer_;
    std::string notice_;
    std::int64_t noticeUntil_{0};
};

}  // namespace platform
