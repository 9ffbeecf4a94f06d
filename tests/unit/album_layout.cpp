// Where the album puts things: every entry of the page in view lies wholly on the screen,
// clear of the other entries, the header and the page controls, and the pages out of view
// lie wholly off it; the open detail view leaves the page controls free; the corner mark
// that every screen shows lies clear of every album control.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/album.h"
#include "shell/album_clips.h"
#include "shell/music.h"
#include "shell/press_button.h"
#include "tests/unit/framework_fixture.h"

namespace {

bool inside(const rt::Rect& inner, const rt::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

class AlbumLayout : public ::testing::Test {
protected:
    void SetUp() override {
        shell::registerAlbum(registry);
        // The picture button of entry 18 belongs to the shell's press-feedback family.
        shell::registerPressButtons(registry);
        for (int n = 1; n <= shell::shape::kFailurePictures; ++n) backend.saved["album.test"]["fcat" + std::to_string(n)] = std::int64_t{1};
        rt::Services services;
        services.system = &system;
        services.storage = &backend;
        stage = std::make_unique<rt::Stage>(registry, services);
        album = dynamic_cast<shell::AlbumMc*>(&stage->setRoot("albummc"));
        ASSERT_NE(album, nullptr);
    }

    std::vector<rt::Clip*> entriesOf(int page) const {
        std::vector<rt::Clip*> out;
        for (const auto& c : album->child("room" + std::to_string(page))->children()) out.push_back(c.get());
        return out;
    }

    rt::Registry registry;
    platform::headless::HeadlessSystem system{"album.test", "test"};
    fwfixture::Disk backend;
    std::unique_ptr<rt::Stage> stage;
    shell::AlbumMc* album{nullptr};
};

TEST_F(AlbumLayout, EachPageInViewFitsBetweenHeaderAndControls) {
    const rt::Rect screen{0, 0, rt::kScreenWidth, rt::kScreenHeight};
    const rt::Rect header = album->child("ss")->look()->rect;
    rt::Clip* ss = album->child("ss");
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        album->p = page;
        album->fMove();
        for (int other = 1; other <= 3; ++other) {
            for (rt::Clip* e : entriesOf(other)) {
                SCOPED_TRACE(e->name());
                const rt::Rect b = e->bounds();
                if (other != page) {
                    EXPECT_FALSE(b.overlaps(screen)) << "an entry of a page out of view shows";
                    continue;
                }
                EXPECT_TRUE(inside(b, screen));
                EXPECT_FALSE(b.overlaps(header));
                for (const char* ctl : {"leftBtn", "rightBtn", "backBtn"})
                    EXPECT_FALSE(b.overlaps(ss->child(ctl)->bounds())) << ctl;
                for (rt::Clip* f : entriesOf(page)) {
                    if (f != e) {
                        EXPECT_FALSE(b.overlaps(f->bounds())) << "overlaps " << f->name();
                    }
                }
                // The thumbnail is what a finger hits: it must be the topmost clip at its centre.
                rt::Clip* thumb = e->child("st1Btn");
                ASSERT_NE(thumb, nullptr);
                EXPECT_EQ(stage->hitTarget(thumb->bounds().centre()), thumb);
            }
        }
    }
}

TEST_F(AlbumLayout, OpenDetailViewLeavesPageControlsFree) {
    rt::Clip* detail = album->child("plof1Mc");
    rt::Clip* ss = album->child("ss");
    for (int n : {1, 18, 29}) {
        SCOPED_TRACE(n);
        detail->gotoAndStop(n + 1);
        rt::Clip* close = detail->find("closeMc.closeBtn");
        ASSERT_NE(close, nullptr);
        EXPECT_TRUE(inside(close->bounds(), detail->look()->rect));
        EXPECT_EQ(stage->hitTarget(close->bounds().centre()), close);
        for (const char* ctl : {"leftBtn", "rightBtn", "backBtn"}) {
            EXPECT_FALSE(detail->bounds().overlaps(ss->child(ctl)->bounds())) << ctl;
        }
        // While open it takes the clicks over the entries beneath it.
        rt::Clip* entry = album->find("room1.entry5.st1Btn");
        EXPECT_EQ(stage->hitTarget(entry->bounds().centre()), detail);
    }
}

// The corner mark (music on, off, paused, muted: one place) is drawn above every screen;
// an outline is drawn on its rect's edge pixels, so rects that merely touch share a row
// of pixels on the screen: the mark must keep a pixel's gap from every album control.
TEST_F(AlbumLayout, CornerMarkLeavesEveryControlFree) {
    rt::Registry music;
    shell::registerMusic(music);
    const auto* mark = music.find("bgmmc");
    ASSERT_NE(mark, nullptr);
    rt::Clip* ss = album->child("ss");
    rt::Clip* detail = album->child("plof1Mc");
    for (const auto& [frame, look] : mark->def.looks) {
        SCOPED_TRACE("mark frame " + std::to_string(frame));
        const rt::Rect near{look.rect.x - 1, look.rect.y - 1, look.rect.w + 2, look.rect.h + 2};
        for (int page = 1; page <= 3; ++page) {
            ss->gotoAndStop(page);
            for (const char* ctl : {"leftBtn", "rightBtn", "backBtn"})
                EXPECT_FALSE(near.overlaps(ss->child(ctl)->bounds())) << ctl << " on page " << page;
        }
        detail->gotoAndStop(2);
        EXPECT_FALSE(near.overlaps(detail->find("closeMc.closeBtn")->bounds())) << "the detail view's close";
        detail->gotoAndStop(1);
    }
}

}  // namespace
