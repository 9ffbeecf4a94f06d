// What the shell's screens and the stage panels say, and how it reads: every caption of
// theirs at least 4.5:1 against its own plate, the corner mark saying whether anything
// can be heard, and the album's detail view captioned as the game-over panel captions
// the same failure picture.

#include <gtest/gtest.h>

#include <string>

#include "shell/album.h"
#include "shell/album_clips.h"
#include "shell/art.h"
#include "shell/music.h"
#include "shell/save_keys.h"
#include "shell_fakes.h"

namespace shell_test {
namespace {

TEST(ShellArt, ContrastIsTheRatioOfRelativeLuminances) {
    EXPECT_NEAR(shell::art::contrast(0x000000ff, 0xffffffff), 21.0, 1e-9);
    EXPECT_NEAR(shell::art::contrast(0x777777ff, 0x777777ff), 1.0, 1e-9);
    // the two screens that read badly: dark ink on dark blue and on dark brown
    EXPECT_LT(shell::art::contrast(0x111111ff, 0x1a237eff), 1.6);
    EXPECT_LT(shell::art::contrast(0x111111ff, 0x3e2723ff), 1.6);
    EXPECT_EQ(shell::art::inkFor(0x1a237eff), shell::art::kLightInk);
    EXPECT_EQ(shell::art::inkFor(0xf4efe2ff), shell::art::kInk);
}

// Every class but a stage's own (their content is theirs): the shell's screens and the
// framework's panels, buttons and windows.
bool stageContent(const std::string& cls) {
    return cls.size() > 4 && cls.rfind("st", 0) == 0 && std::isdigit(static_cast<unsigned char>(cls[2])) &&
           cls.find("hostmc") == std::string::npos;
}

TEST(ShellArt, EveryCaptionOfTheScreensAndPanelsReadsAgainstItsPlate) {
    for (const auto& [cls, entry] : gameRegistry().entries()) {
        if (stageContent(cls)) continue;
        for (const auto& [frame, look] : entry.def.looks) {
            if (look.label.empty() || look.shape == rt::Shape::None) continue;
            // A see-through plate lets the screen beneath decide; only plates that carry
            // their caption themselves (mostly opaque) are judged here.
            if ((look.fill & 0xff) < 0xc0) continue;
            SCOPED_TRACE(cls + " frame " + std::to_string(frame) + ": \"" + look.label + "\"");
            EXPECT_GE(shell::art::contrast(look.labelColor, look.fill), 4.5);
        }
    }
}

TEST(ShellMusic, TheCornerMarkSaysWhyNothingCanBeHeard) {
    Device d;
    rt::Stage& st = d.bare();
    auto music = st.createAs<shell::MusicClip>("bgmmc", "bgmc");
    st.top().addChild(music);
    auto label = [&] { return music->look()->label; };
    EXPECT_EQ(label(), "music on");

    // the menu's sound switch set off: the next reading of it silences everything
    d.save().setBool(shell::keys::kSoundOff, true);
    music->SoundSwich();
    EXPECT_EQ(label(), "muted");
    d.save().setBool(shell::keys::kSoundOff, false);
    music->SoundSwich();
    EXPECT_EQ(label(), "music on");

    // silenced by the open menu (the volume alone): paused, not muted, as the menu's
    // sound switch still says ON
    d.audio.setVolume(0);
    EXPECT_EQ(label(), "music paused");
    d.audio.setVolume(shell::kVolumeOn);
    // started, but nothing plays (no sound device, no music file)
    d.audio.unloadMusic();
    EXPECT_EQ(label(), "music off");
    music->Pause();
    EXPECT_EQ(label(), "music paused");
    music->gotoAndStop(2);
    EXPECT_EQ(label(), "music off");
}

TEST(ShellAlbum, TheDetailViewSaysWhatTheGameOverPanelSaysOfEachPicture) {
    Device d;
    d.toTitle();
    d.root().gotoAndStop("album");
    rt::Clip* detail = d.root().find("album.plof1Mc");
    ASSERT_NE(detail, nullptr);
    const auto* pictures = gameRegistry().find(shell::kFailurePictureClass);
    ASSERT_NE(pictures, nullptr) << "the game-over panel's picture class is registered";
    for (int n = 1; n <= shell::shape::kFailurePictures; ++n) {
        SCOPED_TRACE(n);
        detail->gotoAndStop(n + 1);
        const std::string caption = pictures->def.looks.at(n).label;
        ASSERT_FALSE(caption.empty());
        EXPECT_EQ(detail->look()->label, caption);
    }
    detail->gotoAndStop(1);
    EXPECT_TRUE(detail->look() == nullptr || detail->look()->label.empty()) << "closed: nothing to say";
}

TEST(ShellAlbum, ThePictureClassesCaptionIsReadWhenTheViewIsDrawn) {
    // A registry whose failure pictures say something else: the album follows it, and
    // keeps the number of a picture nobody captions.
    rt::Registry r;
    shell::registerAlbum(r);
    rt::ClipDef pics{.name = shell::kFailurePictureClass, .frames = 29};
    pics.looks[3] = shell::art::card({0, 0, 300, 300}, 0xffffffff, "Fell in the pond", false);
    r.add(std::move(pics));
    Device d;
    rt::Stage st(r, d.services());
    auto detail = st.create("albumdetailmc", "plof1Mc");
    st.top().addChild(detail);
    detail->gotoAndStop(4);
    EXPECT_EQ(detail->look()->label, "Fell in the pond");
    detail->gotoAndStop(5);
    EXPECT_EQ(detail->look()->label, "Failure picture 4");
}

}  // namespace
}  // namespace shell_test
