/*
 * Runs the album screen and registers the clip classes it is made of. On entry the album arms its
 * arrows and a swipe listener; a page change only alters `p`, and a per-frame callback then slides
 * the strip and sets the page controls to match. Entries choose between locked and open from the
 * saved state, and a click on an open one sends the detail view to that picture's frame. Pictures
 * and captions are merged at draw time from the game-over panel's class in the registry. Leaving
 * goes through the page controls, which must disarm the album before the root moves on, because
 * that move takes the whole screen away.
 */
#include "shell/album.h"

#include <array>
#include <cstdio>
#include <memory>
#include <utility>

#include "runtime/registry.h"
#include "runtime/stage.h"
#include "runtime/store.h"
#include "shell/album_clips.h"
#include "shell/art.h"
#include "shell/names.h"
#include "shell/press_button.h"
#include "shell/save_keys.h"

namespace shell {

// ============================================================================================
// Layout
// ============================================================================================
namespace {


// A page is a grid of three columns and four rows of entries.
constexpr float kEntryW = 170, kEntryH = 200;
// The last column ends at 40 + 2 * 195 + 170 = 600, inside the 720 page pitch, and the last row at
// 120 + 3 * 210 + 200 = 950, above the page controls that start at y 984.
constexpr float kGridLeft = 40, kGridTop = 120, kColPitch = 195, kRowPitch = 210;
constexpr float kThumbX = 5, kThumbY = 40, kThumbW = 160, kThumbH = 150;

// The picture that album entry 18 opens is the one whose thumbnail is a press-feedback face.
constexpr int kPressFacePicture = 18;

// AlbumMc::Reset removes both reactions by these keys, so registering and removing have to use the
// same ones.
constexpr const char* kSwipeKey = "albumSwipe";
constexpr const char* kEaseKey = "eMove";

using art::card;

}  // namespace

// Pages count from 1, and 0 means the picture is on no page. Ask with a number of 1 or more: 0
// also marks an empty slot in the layout, so it would match the first page that has one.
int albumPageOf(int picture) {
    for (std::size_t page = 0; page < shape::kAlbumPages.size(); ++page)
        for (int n : shape::kAlbumPages[page])
            if (n == picture) return static_cast<int>(page) + 1;
    return 0;
}

// Used both where the entry classes are registered and where the rooms place them, which keeps the
// two names equal.
std::string albumEntryClass(int picture) { return "albumentry" + twoDigits(picture) + "mc"; }

// ============================================================================================
// AlbumMc
// ============================================================================================

void AlbumMc::onFrame(int frame) {
    if (frame != 1) return;
    stop();
    if (auto* ss = child("ss")) {
        if (auto* r = ss->child("rightBtn"))
            r->listen(rt::EventType::Click, "rightBtnClick", [this](const rt::InputEvent&) { rightBtnClick(); });
        if (auto* l = ss->child("leftBtn"))
            l->listen(rt::EventType::Click, "leftBtnClick", [this](const rt::InputEvent&) { leftBtnClick(); });
    }
    // These four come before fMove, which places rooms up to `pMax` at multiples of `w` and picks
    // the page from `p`.
    pMax = 3;
    p = 1;
    textCalm = 1.8;
    w = 720;
    fMove();
    stage().setInputMode(rt::InputMode::Gesture);
    // The swipe listens on the top clip, which outlives the album; the handler holds the
    // album weakly so that a screen torn down without its back control leaves nothing to
    // call into.
    std::weak_ptr<rt::Clip> self = weak_from_this();
    stage().top().listen(rt::EventType::Swipe, kSwipeKey, [self](const rt::InputEvent& e) {
        auto album = std::dynamic_pointer_cast<AlbumMc>(self.lock());
        // A lock alone is not enough: an album that something still owns but that has left the
        // stage must not react either.
        if (album && album->onStage()) album->onSwipe(e);
    });
}

// Called when a page change is accepted. The callback stays until Reset or until the album leaves
// the stage; eMove does not end it on arrival, so a later page change merely gives it a new
// target.
void AlbumMc::armEasing() {
    // Registering the same owner and key again changes nothing: a running slide goes on.
    stage().onEnterFrame(*this, kEaseKey, [this] { eMove(); });
}

void AlbumMc::rightBtnClick() {
    // On the last page nothing happens, not even the arming. Otherwise the strip and the page
    // controls follow at the next eMove, not at the click itself. Two quick clicks from page 1 set
    // `p` to 3, and the strip heads straight for -1440.
    if (p < pMax) {
        armEasing();
        ++p;
    }
}

void AlbumMc::leftBtnClick() {
    if (p > 1) {
        armEasing();
        --p;
    }
}

void AlbumMc::onSwipe(const rt::InputEvent& e) {
    // Only the horizontal part counts: a swipe with offsetX 0 does nothing, and a slanted one
    // turns the page whatever its vertical part. The page limits are checked by the click methods
    // called here.
    if (e.offsetX < 0)
        rightBtnClick();
    else if (e.offsetX > 0)
        leftBtnClick();
}

// Only room1 is given a position; each further room is set one pitch after the one before, so the
// strip cannot tear. With room1x -720 the rooms stand at -720, 0 and 720, which puts page 2 in
// view. The chain ends at the first room that does not exist.
void AlbumMc::placeRooms(float room1x) {
    rt::Clip* prev = child("room1");
    if (!prev) return;
    prev->x = room1x;
    for (int k = 2; k <= pMax; ++k) {
        rt::Clip* room = child("room" + std::to_string(k));
        if (!room) break;
        room->x = prev->x + static_cast<float>(w);
        prev = room;
    }
}

// The slide keeps no state besides room1's x, read back at each step, so a change of `p` halfway
// continues from where the strip stands.
void AlbumMc::eMove() {
    rt::Clip* room1 = child("room1");
    if (!room1) return;
    const double target = -static_cast<double>(w) * (p - 1);
    const double x = room1->x;
    // From page 1 to 2 the target is -720: the first step goes from 0 to -400, the second to about
    // -577.8. Steps shrink with the distance left, so the strip closes in on the target instead of
    // moving at an even speed.
    placeRooms(static_cast<float>(x + (target - x) / textCalm));
    if (auto* ss = child("ss")) ss->gotoAndStop(p);
}

// Jumps without easing; used when the album opens, so that it does not slide in from wherever the
// rooms were placed.
void AlbumMc::fMove() {
    placeRooms(static_cast<float>(-w * (p - 1)));
    if (auto* ss = child("ss")) ss->gotoAndStop(p);
}

void AlbumMc::Reset() {
    if (auto* ss = child("ss")) {
        if (auto* r = ss->child("rightBtn")) r->unlisten(rt::EventType::Click, "rightBtnClick");
        if (auto* l = ss->child("leftBtn")) l->unlisten(rt::EventType::Click, "leftBtnClick");
    }
    stage().offEnterFrame(*this, kEaseKey);
    // Unlike the arrows' listeners, which sit on the album's own descendants, this one sits on the
    // top clip and would outlast the album.
    stage().top().unlisten(rt::EventType::Swipe, kSwipeKey);
}

std::optional<std::string> AlbumMc::inspect(std::string_view field) const {
    if (field == "p") return std::to_string(p);
    if (field == "pMax") return std::to_string(pMax);
    if (field == "w") return std::to_string(w);
    return rt::Clip::inspect(field);
}

// ============================================================================================
// AlbumPagesMc (`ss`)
// ============================================================================================

void AlbumPagesMc::onFrame(int frame) {
    rt::Clip* left = child("leftBtn");
    rt::Clip* right = child("rightBtn");
    // The frame number is the page number, because AlbumMc sends this clip to frame `p`. The first
    // page hides the left arrow and the last hides the right one, which ties these cases to the
    // album's `pMax` of 3.
    switch (frame) {
    case 1:
        // Stays null when the parent is not an AlbumMc; off then disarms the back control alone.
        parentObject = dynamic_cast<AlbumMc*>(parent());
        if (auto* back = child("backBtn"))
            back->listen(rt::EventType::Click, "backBtnClick", [this](const rt::InputEvent&) { backBtnClick(); });
        stop();
        if (right) right->visible = true;
        if (left) left->visible = false;
        break;
    case 2:
        stop();
        if (right) right->visible = true;
        if (left) left->visible = true;
        break;
    case 3:
        stop();
        if (right) right->visible = false;
        if (left) left->visible = true;
        break;
    default:
        break;
    }
}

void AlbumPagesMc::off() {
    if (auto* back = child("backBtn")) back->unlisten(rt::EventType::Click, "backBtnClick");
    if (parentObject) parentObject->Reset();
}

void AlbumPagesMc::backBtnClick() {
    // This has to come before the root's move, since it reaches through parentObject into the
    // album and its children.
    off();
    // The album and everything on it go with the root's move: nothing of it may be
    // touched after this line.
    if (rt::Clip* root = stage().root()) root->gotoAndStop("select");
}

// ============================================================================================
// AlbumEntryMc
// ============================================================================================

void AlbumEntryMc::readState() {
    // The store is looked up on the first read and kept, but the state below is read again at
    // every call, so a value written since the last call is picked up.
    if (!so) {
        appid = stage().services().system->appId();
        so = &openSave(stage());
    }
    // A missing key, or one holding something other than a whole number, reads as 0 and leaves the
    // entry locked.
    const auto v = so->intOr(keys::failurePicture(picture_), 0);
    i = static_cast<int>(v);
}

void AlbumEntryMc::onFrame(int frame) {
    switch (frame) {
    case 1:
        stop();
        readState();
        // The choice is made when frame 1 is entered; an entry left on the locked card does not
        // check the save again by itself.
        if (i >= 1) gotoAndStop(2);
        break;
    case 2:
        stop();
        // Two levels up: the entry stands in a room, and the room in the album.
        parentObject = upAs<AlbumMc>(2);
        setUp();
        if (auto* btn = child("st1Btn")) {
            // Entry 18's picture button is a press-feedback face; it says what it does too.
            // The thumbnail drawn over it says what it opens: no words needed.
            if (auto* face = dynamic_cast<PressButton*>(btn)) face->setCaption("");
            btn->listen(rt::EventType::Click, "st1BtnClick", [this](const rt::InputEvent&) { st1BtnClick(); });
        }
        break;
    default:
        break;
    }
}

void AlbumEntryMc::setUp() {
    readState();
    if (auto* mark = child("newMc")) mark->visible = (i == 1);
}

void AlbumEntryMc::st1BtnClick() {
    // The first opening takes the state from 1 to 2. The write must precede setUp, which reads the
    // store again and hides the mark because `i` is then 2. `so` is already set, since readState
    // ran before this click was listened for.
    if (i == 1) {
        so->setInt(keys::failurePicture(picture_), 2);
        so->flush();
        setUp();
    }
    // Looks the album up again if none was found when frame 2 was entered; with no album the click
    // opens nothing.
    AlbumMc* album = parentObject ? parentObject : upAs<AlbumMc>(2);
    if (!album) return;
    // Frame 1 is the closed view, so pictures are shifted by one: entry 18 opens frame 19.
    if (auto* detail = album->child("plof1Mc")) detail->gotoAndStop(picture_ + 1);
}

std::optional<std::string> AlbumEntryMc::inspect(std::string_view field) const {
    if (field == "i") return std::to_string(i);
    return rt::Clip::inspect(field);
}

// ============================================================================================
// AlbumDetailMc
// ============================================================================================

namespace {
/// The game-over panel's look of failure picture n: its glyphs and its caption.
const rt::Look* failurePictureLook(const rt::Registry& registry, int n) {
    // Null means that the class is not registered or has no look at frame n; callers then show
    // their base card unchanged. The pointer leads into the registry's own definition, so copy the
    // look before altering it.
    const auto* pictures = registry.find(kFailurePictureClass);
    if (!pictures) return nullptr;
    auto it = pictures->def.looks.find(n);
    return it == pictures->def.looks.end() ? nullptr : &it->second;
}

// Where the detail view's close button and an entry's NEW mark stand over the picture
// drawn beneath them (in the detail card's and the thumbnail's coordinates).
constexpr rt::Rect kDetailCloseOver{465, 125, 140, 70};
// Both rectangles mirror placements made during registration and must change with them. The NEW
// mark stands at 104, 156 in the entry; less the thumbnail's offset of 5, 40 that gives 99, 116
// here. The close button is placed at 465, 125 and measures 140 by 70.
constexpr rt::Rect kThumbNewOver{kEntryW - 66 - kThumbX, kEntryH - 44 - kThumbY, 60, 36};

/// The detail view's card `base` showing failure picture `shown`, captioned as it is,
/// its glyphs clear of the close button.
rt::Look detailLook(const rt::Look& base, const rt::Look* shown) {
    rt::Look l = base;
    if (shown) {
        if (!shown->label.empty()) l.label = shown->label;
        l.picture = shown->picture;
        // Comes last because composedWithin is handed the look with its new label and picture
        // already in it.
        l.picture = rt::composedWithin(l, kDetailCloseOver);
    }
    return l;
}

/// A thumbnail `base` showing the glyphs of failure picture `shown`, clear of the NEW mark.
rt::Look thumbLook(const rt::Look& base, const rt::Look* shown) {
    // The label is left as the base has it: a thumbnail takes over the glyphs but not the caption.
    rt::Look l = base;
    if (shown) {
        l.picture = shown->picture;
        l.picture = rt::composedWithin(l, kThumbNewOver);
    }
    return l;
}

constexpr const char* kDetailClass = "albumdetailmc";
constexpr const char* kThumbPicClass = "albumthumbpicmc";
}  // namespace

// The look is rebuilt at each call into look_, so the returned pointer belongs to this clip and
// its content changes with the next call. On frame 1 picture() is 0 and the base look is returned
// as it is.
const rt::Look* AlbumDetailMc::look() const {
    const rt::Look* base = rt::Clip::look();
    if (!base || picture() < 1) return base;
    look_ = detailLook(*base, failurePictureLook(stage().registry(), picture()));
    return &look_;
}

// One class serves all entries, so the picture number comes from the parent entry. Under any other
// parent the plain base look is returned. As in the detail view, the result lives in this clip and
// is overwritten by the next call.
const rt::Look* AlbumThumbPicMc::look() const {
    const rt::Look* base = rt::Clip::look();
    const auto* entry = dynamic_cast<const AlbumEntryMc*>(parent());
    if (!base || !entry) return base;
    look_ = thumbLook(*base, failurePictureLook(stage().registry(), entry->picture()));
    return &look_;
}

// Uses the same two builders as the look() methods, so the results match what is drawn. For each
// picture the thumbnail comes before the detail view. A class or base look that is not registered
// is left out, while a picture without a game-over look still yields its base card.
std::vector<rt::Look> albumPictureLooks(const rt::Registry& registry) {
    std::vector<rt::Look> out;
    const auto* detail = registry.find(kDetailClass);
    const auto* thumb = registry.find(kThumbPicClass);
    for (int n = 1; n <= shape::kFailurePictures; ++n) {
        const rt::Look* shown = failurePictureLook(registry, n);
        if (thumb)
            if (const rt::Look* base = thumb->def.lookAt(1)) out.push_back(thumbLook(*base, shown));
        if (detail)
            if (const rt::Look* base = detail->def.lookAt(n + 1)) out.push_back(detailLook(*base, shown));
    }
    return out;
}

// ============================================================================================
// AlbumCloseMc
// ============================================================================================

void AlbumCloseMc::onFrame(int frame) {
    if (frame != 1) return;
    stop();
    // The parent is the detail view, standing on a picture frame; sending it to frame 1 is what
    // closes it.
    parentObject = parent();
    if (auto* btn = child("closeBtn"))
        btn->listen(rt::EventType::Click, "closeBtnClick", [this](const rt::InputEvent&) { closeBtnClick(); });
}

void AlbumCloseMc::closeBtnClick() { reSet(); }

void AlbumCloseMc::reSet() {
    // Disarming comes first, while the button is still there to be found.
    if (auto* btn = child("closeBtn")) btn->unlisten(rt::EventType::Click, "closeBtnClick");
    // Closing removes this clip with the picture frame that holds it.
    if (parentObject) parentObject->gotoAndStop(1);
}

// ============================================================================================
// Registration
// ============================================================================================
namespace {

// The registry is given a type and no constructor arguments, so each picture number gets a class
// whose default constructor supplies it.
template <int N>
class AlbumEntryOf : public AlbumEntryMc {
public:
    AlbumEntryOf() : AlbumEntryMc(N) {}
};

// The sequence counts from 0 and the pictures from 1, hence the + 1 in the fold. Each number is
// passed twice: as an integral_constant, whose type can serve as a template argument, and as a
// plain int for names and labels.
template <int... Ns>
void addEntries(rt::Registry& reg, std::integer_sequence<int, Ns...>) {
    auto one = [&reg](auto n, int picture) {
        rt::ClipDef def;
        def.name = albumEntryClass(picture);
        def.frames = 2;
        // Locked: a grey card that takes no action.
        def.looks[1] = card({0, 0, kEntryW, kEntryH}, 0x8a8a8aff, "locked", true);
        // Seen: the frame around the thumbnail; the thumbnail is the tap target.
        def.looks[2] = card({0, 0, kEntryW, kEntryH}, 0xf2e6c8ff, "", false);
        // A placement gives name, class, first frame, last frame, x and y. The number plate spans
        // both frames; the button, thumbnail and NEW mark exist on frame 2 alone, so a locked
        // entry has nothing to click.
        def.placements = {
            {"numMc", "albumnum" + twoDigits(picture) + "mc", 1, 2, 0, 0},
            {"st1Btn", picture == kPressFacePicture ? "albumbtnmc" : "albumthumbmc", 2, 2, kThumbX, kThumbY},
            {"pic", kThumbPicClass, 2, 2, kThumbX, kThumbY},
            {"newMc", "albumnewmc", 2, 2, kEntryW - 66, kEntryH - 44},
        };
        reg.add<AlbumEntryOf<decltype(n)::value>>(std::move(def));

        rt::ClipDef num;
        num.name = "albumnum" + twoDigits(picture) + "mc";
        num.looks[1] = card({0, 0, kEntryW, 36}, 0x3b3b58ff, "No. " + std::to_string(picture), false, 20);
        num.looks[1].labelColor = 0xffffffff;
        reg.add(std::move(num));
    };
    (one(std::integral_constant<int, Ns + 1>{}, Ns + 1), ...);
}

}  // namespace

// Classes refer to their children by name, and the scripts find those children by instance name,
// so renaming either here means changing its users too. Creating a clip of an unknown class
// aborts.
void registerAlbum(rt::Registry& registry) {
    // The screen and its strip of pages.
    {
        rt::ClipDef def;
        def.name = "albummc";
        def.frames = 1;
        def.looks[1] = card({0, 0, rt::kScreenWidth, rt::kScreenHeight}, 0x1f2a3aff, "", false);
        def.looks[1].shape = rt::Shape::Rect;
        // The rooms start where fMove puts them for page 1. Another page would also need a room
        // here, a higher `pMax`, and a further frame with its own case in AlbumPagesMc.
        def.placements = {
            {"room1", "albumroom1mc", 1, 1, 0, 0},
            {"room2", "albumroom2mc", 1, 1, 720, 0},
            {"room3", "albumroom3mc", 1, 1, 1440, 0},
            {"ss", "ssmc", 1, 1, 0, 0},
            {"plof1Mc", kDetailClass, 1, 1, 0, 0},
        };
        registry.add<AlbumMc>(std::move(def));
    }
    for (std::size_t page = 0; page < shape::kAlbumPages.size(); ++page) {
        rt::ClipDef def;
        def.name = "albumroom" + std::to_string(page + 1) + "mc";
        for (std::size_t slot = 0; slot < shape::kAlbumPages[page].size(); ++slot) {
            const int n = shape::kAlbumPages[page][slot];
            // An empty slot is skipped but keeps its cell, so the entries after it do not move up.
            if (n == 0) continue;
            // Slots run row by row: slot 7 is column 1, row 2, so it lands at x 40 + 195 = 235 and
            // y 120 + 420 = 540.
            const float x = kGridLeft + kColPitch * static_cast<float>(slot % 3);
            const float y = kGridTop + kRowPitch * static_cast<float>(slot / 3);
            def.placements.push_back({"entry" + std::to_string(n), albumEntryClass(n), 1, 1, x, y});
        }
        registry.add(std::move(def));
    }

    // The page controls: the same three controls on each page's frame.
    {
        rt::ClipDef def;
        def.name = "ssmc";
        def.frames = 3;
        for (int k = 1; k <= 3; ++k) {
            def.looks[k] = card({0, 0, rt::kScreenWidth, 90}, 0x2e3f57ff,
                                "Album - page " + std::to_string(k) + " of 3", false, 28);
            def.looks[k].shape = rt::Shape::Rect;
            def.looks[k].labelColor = 0xffffffff;
        }
        // Clear of the corner mark below them (from y 1100), which every screen shows.
        def.placements = {
            {"leftBtn", "albumleftbtnmc", 1, 3, 20, 984},
            {"rightBtn", "albumrightbtnmc", 1, 3, 490, 984},
            {"backBtn", "albumbackbtnmc", 1, 3, 220, 994},
        };
        registry.add<AlbumPagesMc>(std::move(def));
    }
    // These cards have no script of their own; the clips that hold them add the listeners.
    auto control = [&registry](const char* name, rt::Rect r, rt::Color fill, const char* label) {
        rt::ClipDef def;
        def.name = name;
        def.looks[1] = card(r, fill, label, true, 26);
        registry.add(std::move(def));
    };
    control("albumleftbtnmc", {0, 0, 130, 100}, 0x6fa8dcff, "< prev");
    control("albumrightbtnmc", {0, 0, 130, 100}, 0x6fa8dcff, "next >");
    control("albumbackbtnmc", {0, 0, 200, 90}, 0xe6b85cff, "back");
    control("albumthumbmc", {0, 0, kThumbW, kThumbH}, 0xfff8e8ff, "");
    {
        rt::ClipDef def;
        def.name = kThumbPicClass;
        // Fill and outline are 0 because AlbumThumbPicMc::look adds only the glyphs on top of this
        // base. The base is still needed: without one that method draws no picture.
        def.looks[1] = rt::look({.rect = {0, 0, kThumbW, kThumbH}, .fill = 0});
        def.looks[1].outline = 0;
        registry.add<AlbumThumbPicMc>(std::move(def));
    }
    control("albumclosebtnmc", {0, 0, 140, 70}, 0xd9534fff, "close");
    {
        rt::ClipDef def;
        def.name = "albumnewmc";
        def.looks[1] = card({0, 0, 60, 36}, 0xc62828ff, "NEW", false, 20);
        def.looks[1].labelColor = 0xffffffff;
        registry.add(std::move(def));
    }
    addEntries(registry, std::make_integer_sequence<int, shape::kFailurePictures>{});

    // The detail view: closed at frame 1, failure picture N at frame N + 1, each picture
    // frame with a close clip of its own.
    {
        rt::ClipDef def;
        def.name = kDetailClass;
        def.frames = shape::kFailurePictures + 1;
        // Frame 1 gets neither a look nor a close clip, which is what makes it the closed state.
        for (int n = 1; n <= shape::kFailurePictures; ++n) {
            def.looks[n + 1] = card({20, 110, 600, 860}, 0xfffdf5ff, "Failure picture " + std::to_string(n),
                                    true, 40);
            def.placements.push_back({"closeMc", "albumdetailclosemc", n + 1, n + 1, 0, 0});
        }
        registry.add<AlbumDetailMc>(std::move(def));
    }
    {
        rt::ClipDef def;
        def.name = "albumdetailclosemc";
        // The close clip itself stands at 0, 0 in the detail view, so this position is also the
        // button's position on the detail card, as kDetailCloseOver assumes.
        def.placements = {{"closeBtn", "albumclosebtnmc", 1, 1, 465, 125}};
        registry.add<AlbumCloseMc>(std::move(def));
    }
}

}  // namespace shell
