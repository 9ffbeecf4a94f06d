/*
 * Runs press buttons as two-frame clips whose frames set the listeners: frame 1 waits for a press,
 * frame 2 for the release or the pointer leaving, and the handlers move between the two.
 * MouseDownFunc is the shared press path, into which subclasses plug their action(); EndHomeButton
 * replaces that path with its own. The drawn face is worked out afresh at each look() call from
 * the one given at registration.
 */
#include "shell/press_button.h"

#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/art.h"
#include "shell/links.h"
#include "shell/music.h"

namespace shell {

namespace {
constexpr const char* kDown = "MouseDownFunc";
constexpr const char* kUp = "MouseUpFunc";
constexpr const char* kRollOut = "MouseRollOutFunc";
}  // namespace

void PressButton::onFrame(int frame) {
    if (frame == 1) {
        stop();
        listen(rt::EventType::MouseDown, kDown, [this](const rt::InputEvent&) { MouseDownFunc(); });
    } else if (frame == 2) {
        stop();
        if (releasesOnMouseUp())
            listen(rt::EventType::MouseUp, kUp, [this](const rt::InputEvent&) { MouseUpFunc(); });
        listen(rt::EventType::RollOut, kRollOut, [this](const rt::InputEvent&) { MouseRollOutFunc(); });
    }
}

void PressButton::clickSound() { stage().services().audio->playEffect("ClickSE"); }

void PressButton::MouseDownFunc() {
    clickSound();
    // Frame 1 sets this listener again, so a second press counts only after the button has
    // returned to "off".
    unlisten(rt::EventType::MouseDown, kDown);
    action();
    if (holderAction_) holderAction_();
    // The action may have taken the screen holding the button away.
    if (onStage()) gotoAndStop("on");
}

void PressButton::MouseUpFunc() {
    unlisten(rt::EventType::MouseUp, kUp);
    gotoAndStop("off");
}

void PressButton::MouseRollOutFunc() {
    unlisten(rt::EventType::RollOut, kRollOut);
    gotoAndStop("off");
}

// The result points into look_, which the next call overwrites; the class's own face is copied
// first and stays unchanged.
const rt::Look* PressButton::look() const {
    const rt::Look* base = rt::Clip::look();
    if (!base) return nullptr;
    look_ = *base;
    std::string caption = caption_ ? *caption_ : !base->label.empty() ? base->label : name();
    look_.label = caption;
    // Held down, the button darkens: its words stay its words.
    if (pressed()) {
        // Takes one colour channel to three quarters, rounded down: 0x9e (158) becomes 0x76 (118).
        // The lowest byte, the alpha, is kept as it is.
        auto darker = [](rt::Color c, int shift) { return ((c >> shift & 0xff) * 3 / 4) << shift; };
        look_.fill = darker(look_.fill, 24) | darker(look_.fill, 16) | darker(look_.fill, 8) | (look_.fill & 0xff);
    }
    if (size_) {
        look_.rect.w = size_->w;
        look_.rect.h = size_->h;
    }
    return &look_;
}

void EndHomeButton::Click() {
    clickSound();
    rt::Clip* root = stage().root();
    if (!root) return;
    // Frame 1 of the music clip loads the file and starts it unless it is already marked as
    // playing.
    if (auto* music = root->childAs<MusicClip>("bgmc")) music->gotoAndStop(1);
    root->gotoAndStop("home");
}

// Click has already played the sound, so the base handler is not called; neither action() nor a
// holder's action runs here.
void EndHomeButton::MouseDownFunc() {
    Click();
    unlisten(rt::EventType::MouseDown, kDown);
    if (onStage()) gotoAndStop("on");
}

void ReviewButton::action() { openLink(stage(), reviewLink(stage())); }

void StoreButton::action() { openLink(stage(), storeLink(stage())); }

namespace {
template <class T>
void addButton(rt::Registry& registry, const char* cls, const char* caption, rt::Rect rect, rt::Color up,
               rt::Color down) {
    auto d = art::clipDef(cls, 2);
    // onFrame and pressed() go by frame number but the handlers by label, so "off" must stay 1 and
    // "on" 2.
    d.labels = {{"off", 1}, {"on", 2}};
    d.looks[1] = art::button(rect, up, caption);
    d.looks[2] = art::button(rect, down, caption);
    registry.add<T>(std::move(d));
}
}  // namespace

void registerPressButtons(rt::Registry& registry) {
    // Each button's origin is its top-left corner.
    const rt::Rect wide{0, 0, 180, 80};
    // An empty caption shows the instance name: the plain faces serve many controls.
    addButton<PlainPressButton>(registry, "pressbtnmc", "", wide, 0xe0e0e0ff, 0x9e9e9eff);
    addButton<ShareButton>(registry, "sharebtnmc", "share", wide, 0x90caf9ff, 0x5d99c6ff);
    addButton<EndHomeButton>(registry, "endhomebtnmc", "back to title", wide, 0xffcc80ff, 0xc89b50ff);
    addButton<AlbumButton>(registry, "albumbtnmc", "", {0, 0, 120, 120}, 0xf8bbd0ff, 0xc48b9fff);
    addButton<ReviewButton>(registry, "reviewbtnmc", "review", wide, 0xfff59dff, 0xcbc26eff);
    addButton<StoreButton>(registry, "storebtnmc", "store", wide, 0xa5d6a7ff, 0x75a478ff);
    addButton<HostPressButton>(registry, "hostpressbtnmc", "menu", {0, 0, 100, 80}, 0xe0e0e0ff, 0x9e9e9eff);
}

}  // namespace shell
