/*
 * Holds at most one open question and one notice, and turns them into looks to draw and taps into
 * answers. The stored answer function is itself the mark that a question is open, so asking,
 * tapping and drawing cannot disagree. Taps and drawing use the same button rectangles. A notice
 * is not removed when its time is up; it just stops being listed.
 */
#include "platform/overlay.h"

#include "runtime/looks.h"

#include <utility>

namespace platform {

namespace {

// Colours of the game's own panels: a dark shade over the game, a paper card, amber buttons.
constexpr rt::Color kShade = 0x000000a0;
// The last byte is the opacity: ff covers fully, while the a0 of the shade lets the game show
// through.
constexpr rt::Color kPaper = 0xf4efe2ff;
constexpr rt::Color kButton = 0xf2c14eff;
constexpr rt::Color kNoticePlate = 0x263238ff;

constexpr rt::Rect kCard{90, 380, 460, 320};
constexpr rt::Rect kNotice{40, 24, 560, 110};  // at the top, clear of the controls below

// The game's own card, drawn only: the overlay answers input itself.
rt::Look card(rt::Rect rect, rt::Color fill, std::string label, int fontSize, rt::Color ink = rt::kInk) {
    // Only the size of `rect` is used; the place on the screen travels separately in Part::at.
    return rt::card({0, 0, rect.w, rect.h}, fill, std::move(label), false, fontSize, ink);
}

}  // namespace

rt::Rect Overlay::yesButton() { return {kCard.x + 40, kCard.y + 190, 170, 90}; }
// With the card at x 90 and 460 wide, No spans x 340 to 510 and Yes 130 to 300: 40 pixels between
// them and 40 to each card edge.
rt::Rect Overlay::noButton() { return {kCard.x + kCard.w - 210, kCard.y + 190, 170, 90}; }

void Overlay::ask(std::string question, Answer answer) {
    if (asking()) {
        if (answer) answer(false);
        return;
    }
    question_ = std::move(question);
    // An empty `answer` leaves asking() false, so such a question never shows.
    answer_ = std::move(answer);
}

void Overlay::answer(bool yes) {
    if (!asking()) return;
    // Closed before the answer runs: an answer may ask again.
    Answer answer = std::move(answer_);
    // A moved-from std::function may still hold something, so it is emptied explicitly for
    // asking() to turn false.
    answer_ = nullptr;
    answer(yes);
}

bool Overlay::tap(rt::Point at) {
    if (!asking()) return false;
    if (yesButton().contains(at)) answer(true);
    else if (noButton().contains(at)) answer(false);
    return true;
}

void Overlay::notify(std::string text, std::int64_t nowMs) {
    notice_ = std::move(text);
    noticeUntil_ = nowMs + kNoticeMs;
}

// The end is exclusive: a notice set at 10000 shows up to 13999 and is gone at 14000.
bool Overlay::noticeShowing(std::int64_t nowMs) const { return !notice_.empty() && nowMs < noticeUntil_; }

std::vector<Overlay::Part> Overlay::parts(std::int64_t nowMs) const {
    std::vector<Part> out;
    if (asking()) {
        rt::Look shade = card({0, 0, rt::kScreenWidth, rt::kScreenHeight}, kShade, "", 20);
        shade.shape = rt::Shape::Rect;
        shade.outline = 0;
        out.push_back({shade, {0, 0}});
        rt::Look box = card(kCard, kPaper, "", 20);
        out.push_back({box, {kCard.x, kCard.y}});
        rt::Look text = card({0, 0, kCard.w - 40, 150}, kPaper, question_, 40);
        // Without its outline the text's plate, in the same paper colour, blends into the card
        // beneath.
        text.outline = 0;
        out.push_back({text, {kCard.x + 20, kCard.y + 25}});
        out.push_back({card(yesButton(), kButton, "Yes", 34), {yesButton().x, yesButton().y}});
        out.push_back({card(noButton(), kButton, "No", 34), {noButton().x, noButton().y}});
    }
    if (noticeShowing(nowMs))
        out.push_back({card(kNotice, kNoticePlate, notice_, 26, 0xffffffff), {kNotice.x, kNotice.y}});
    return out;
}

void Overlay::draw(rt::Canvas& canvas, std::int64_t nowMs) const {
    for (const Part& p : parts(nowMs)) canvas.drawLook(p.look, p.at, 1.0f);
}

}  // namespace platform
