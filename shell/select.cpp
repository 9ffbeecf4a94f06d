/*
 * Builds and runs the stage select. The screen wires its home and album controls on frame 2, while
 * each stage button reads its own lock from the save store on frame 1 and moves itself on if it is
 * open. The first tap runs btClick, which resets the buttons through the screen and then selects
 * the tapped one; the second runs stClick, which sends the root to the stage. A button's frame
 * carries its state and its listeners change with it, so the frames in the definitions and in the
 * methods must agree.
 */
#include "shell/select.h"

#include <algorithm>

#include <cstdio>
#include <utility>

#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/art.h"
#include "shell/names.h"
#include "shell/root.h"
#include "shell/save_keys.h"

namespace shell {

namespace {
// Names of the two tap listeners; unlisten finds a listener by event and name, so adding and
// removing must share the constant.
constexpr const char* kBtClick = "btClick";
constexpr const char* kStClick = "stClick";

// The same text as the root label from stagePosition, but here it names a child of this screen,
// for the placements and for btReset.
std::string buttonName(int n) { return "st" + std::to_string(n); }
}  // namespace

// --- screen -----------------------------------------------------------------------

void SelectClip::onFrame(int frame) {
    if (frame != 2) return;
    stop();
    // The definition places this button, yet it is hidden as soon as the screen comes to rest.
    if (rt::Clip* jump = child("JumpBtn")) jump->visible = false;
    parentObject = stage().root();
    if (rt::Clip* home = child("home"))
        home->listen(rt::EventType::Click, "homeClick", [this](const rt::InputEvent&) {
            if (parentObject) parentObject->gotoAndStop("home");
        });
    if (rt::Clip* album = child("album"))
        album->listen(rt::EventType::Click, "albumClick", [this](const rt::InputEvent&) {
            if (parentObject) parentObject->gotoAndStop("album");
        });
}

void SelectClip::btReset() {
    // Frame 1 makes a button read its lock again. If stage 3 was selected, its button goes from
    // frame 3 to 1, finds `stc3` set and moves on to 2. Locked buttons stay on 1, which for stage
    // 1 is the ready frame.
    for (int n = 1; n <= shape::kStages; ++n)
        if (rt::Clip* b = child(buttonName(n))) b->gotoAndStop(1);
}

// --- stage buttons ----------------------------------------------------------------

void StageButton::onFrame(int frame) {
    stop();
    if (frame == 1) {
        parentObject = parent();
        // A button sent back from selected still holds its second-tap listener; left on, a single
        // tap on the ready button would start the stage.
        unlisten(rt::EventType::Click, kStClick);
        // Stage 1 is ready on this very frame and has no save key, so it listens here and returns
        // before the lookup.
        if (n_ == 1) {
            listen(rt::EventType::Click, kBtClick, [this](const rt::InputEvent&) { btClick(); });
            return;
        }
        stc = openSave(stage()).boolOr(keys::stageCleared(n_));
        if (stc) gotoAndStop(2);
        // Otherwise locked: no listener, a tap does nothing.
    } else if (frame == readyFrame()) {
        // Only stages from 2 on get here, on frame 2; the branch above has already dealt with
        // stage 1's ready frame.
        listen(rt::EventType::Click, kBtClick, [this](const rt::InputEvent&) { btClick(); });
    } else if (frame == selectedFrame()) {
        // A selected button listens for the second tap alone, even when the reset
        // before took it through its ready frame again.
        unlisten(rt::EventType::Click, kBtClick);
        listen(rt::EventType::Click, kStClick, [this](const rt::InputEvent&) { stClick(); });
    }
}

void StageButton::clickSound() { stage().services().audio->playEffect("ClickSE"); }

void StageButton::btClick() {
    unlisten(rt::EventType::Click, kBtClick);
    clickSound();
    // The reset must come before the jump: it sends the tapped button back to frame 1 too, and run
    // afterwards it would undo the selection.
    if (auto* screen = dynamic_cast<SelectClip*>(parentObject)) screen->btReset();
    gotoAndStop(selectedFrame());
}

void StageButton::stClick() {
    unlisten(rt::EventType::Click, kStClick);
    clickSound();
    // The button of stage 7 sends the root to "st7".
    if (rt::Clip* root = stage().root()) root->gotoAndStop(stagePosition(n_));
}

std::optional<std::string> StageButton::inspect(std::string_view field) const {
    if (field == "state") {
        // The frame is compared with this button's own numbers, as frame 2 means selected for
        // stage 1 but ready for the others.
        int f = currentFrame();
        if (f == selectedFrame()) return "selected";
        if (f == readyFrame()) return "ready";
        return "locked";
    }
    return rt::Clip::inspect(field);
}

// --- classes ----------------------------------------------------------------------

namespace {
constexpr float kButtonSize = 100;

std::string buttonClass(int n) { return "stagebtn" + twoDigits(n) + "mc"; }

// The looks must follow readyFrame and selectedFrame: two frames for stage 1, three for the others
// with the locked look in front.
rt::ClipDef buttonDef(int n) {
    const std::string cls = buttonClass(n);
    const std::string num = std::to_string(n);
    const rt::Rect r{0, 0, kButtonSize, kButtonSize};
    const rt::Look ready = art::button(r, 0xfff3e0ff, num, 36);
    // A selected button says what the second tap does.
    const rt::Look selected = art::button(r, 0xff7043ff, num + "\ntap again\nto play", 19);
    if (n == 1) {
        auto d = art::clipDef(cls, 2);
        d.looks[1] = ready;
        d.looks[2] = selected;
        return d;
    }
    auto d = art::clipDef(cls, 3);
    // Locked buttons still take the tap (and ignore it), so it reaches nothing behind.
    d.looks[1] = rt::look({.rect = r, .fill = 0x616161ff, .caption = num, .picture = {{.emoji = "🔒", .size = 0.8f}},
                           .fontSize = 20,
                           .hit = true});
    d.looks[2] = ready;
    d.looks[3] = selected;
    return d;
}

// The indices start at 0, hence the + 1. The fold registers one type per stage, and each type's
// default constructor supplies its stage number.
template <std::size_t... I>
void addButtons(rt::Registry& registry, std::index_sequence<I...>) {
    (registry.add<StageButtonOf<static_cast<int>(I) + 1>>(buttonDef(static_cast<int>(I) + 1)), ...);
}
}  // namespace

void registerSelect(rt::Registry& registry) {
    addButtons(registry, std::make_index_sequence<shape::kStages>{});

    auto jump = art::clipDef("jumpbtnmc", 1);
    jump.looks[1] = art::button({0, 0, 180, 80}, 0xbdbdbdff, "jump", 24);
    registry.add(std::move(jump));

    auto screen = art::clipDef("selectmc", 2, true);
    screen.looks[1] = art::backdrop(0x004d40ff, "");
    screen.placements.push_back({"heading", "selectheadmc", 1, 2, 120, 60});
    // Five a row, the rows as close as they must be to keep above the buttons below.
    constexpr int kColumns = 5;
    // Rounds up so that a part-filled row counts: 25 stages give (25 + 4) / 5 = 5 rows, 26 would
    // give 6.
    constexpr int kRows = (shape::kStages + kColumns - 1) / kColumns;
    // Five rows allow 660 / 5 = 132, capped at 130, so the last row starts at 200 + 4 * 130 = 720
    // and ends at 820, above the controls at 880. Seven rows would leave about 94, and the check
    // below would stop the build.
    constexpr float kRowPitch = std::min(130.0f, (860.0f - 200.0f) / static_cast<float>(kRows));
    static_assert(kRowPitch >= kButtonSize + 4, "the stage buttons fit above the buttons below them");
    for (int n = 1; n <= shape::kStages; ++n) {
        // Stage 7 falls in column 1, row 1, and so stands at x = 45 + 115 = 160, y = 200 + 130 =
        // 330.
        int col = (n - 1) % kColumns, row = (n - 1) / kColumns;
        screen.placements.push_back({buttonName(n), buttonClass(n), 1, 2,
                                     45.0f + 115.0f * static_cast<float>(col),
                                     200.0f + kRowPitch * static_cast<float>(row)});
    }
    screen.placements.push_back({"home", "pressbtnmc", 1, 2, 40, 880});
    screen.placements.push_back({"JumpBtn", "jumpbtnmc", 1, 2, 230, 880});
    screen.placements.push_back({"album", "pressbtnmc", 1, 2, 420, 880});
    screen.placements.push_back({"storeBtn", "storebtnmc", 1, 2, 40, 1000});
    screen.placements.push_back({"shareBtn", "sharebtnmc", 1, 2, 420, 1000});
    registry.add<SelectClip>(std::move(screen));

    auto head = art::clipDef("selectheadmc", 1);
    head.looks[1] = art::plate({0, 0, 400, 80}, 0x00796bff, "SELECT A STAGE", 32, rt::Shape::RoundRect);
    registry.add(std::move(head));
}

}  // namespace shell
