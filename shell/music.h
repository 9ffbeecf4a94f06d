#pragma once
// The music clip `bgmmc` (root instance `bgmc`): one clip from the first title to the
// end of the run.
//
//   frame 1  music on: loads "bgm.mp3", sets the global volume from `soundd`, starts
//            the music (10 loops, restarted whenever it completes), pauses and resumes
//            it when the application is left and resumed
//   frame 2  music off: stops and releases it, no longer follows the application
//
// On both frames every touch end anywhere shows the touch ripple `pointMc` there.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clip.h"
#include "shell/holders.h"

namespace rt {
class Registry;
}

namespace shell {

/// Global volume while the sound is on; 0 while muted or while the in-stage menu is open.
inline constexpr float kVolumeOn = 0.4f;
inline constexpr int kMusicLoops = 10;
inline constexpr const char* kMusicFile = "bgm.mp3";

class MusicClip : public rt::Clip {
public:
    /// Stops the music (the game-over panel, leaving the application). While the clip
    /// shows frame 2 nothing is loaded and this does nothing.
    void Pause();
    /// Starts the music over from its beginning unless it is playing. While the clip
    /// shows frame 2 nothing is loaded and this does nothing.
    void unPause();
    /// Sets the global volume from `soundd`: 0.4, or 0 when muted.
    void SoundSwich();
    /// Keeps the music stopped while `holder` (a game-over panel) is on the stage. Once
    /// no holder is left, by whatever road it left, the music starts again; leaving and
    /// resuming the application does not start it under a holder.
    void pauseFor(const rt::Clip& holder);
    /// `holder` no longer keeps the music stopped.
    void releaseFor(const rt::Clip& holder);

    [[nodiscard]] bool playing() const { return sflag_; }
    [[nodiscard]] std::optional<std::string> inspect(std::string_view field) const override;
    /// The corner mark says what can be heard: "muted" while the sound switch is off,
    /// "music paused" while a panel silences it (the game-over panel, the open menu),
    /// "music off" on frame 2 or when nothing plays (no sound device or file).
    [[nodiscard]] const rt::Look* look() const override;

protected:
    void onFrame(int frame) override;

private:
    void startMusic();
    void listenForCompletion();
    void rePlayBGM();
    void stopMusic();
    void moff();
    void armRipple();
    void showRipple(const rt::InputEvent& e);
    void dropGoneHolders();

    bool on_{false};      ///< frame 1 has run and frame 2 has not: the music is loaded
    bool sound_{false};   ///< `soundd` as last read
    bool sflag_{false};   ///< the music is playing
    Holders holders_;  ///< what keeps it stopped
};

void registerMusic(rt::Registry& registry);

}  // namespace shell
