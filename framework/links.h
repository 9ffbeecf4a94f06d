#pragma once
// What the stage framework uses of the shell: the music clip, the advertisement
// backdrop, the rewarded video, the global volume and the network probe.

#include <memory>
#include <string>

#include "runtime/stage.h"

namespace framework {

/// The setting that holds the network probe address (scheme and host, plain HTTP).
inline constexpr const char* kProbeSetting = "probe.url";
inline constexpr const char* kDefaultProbe = "http://www.wikipedia.org";

/// The root's music clip stops while `holder` keeps it stopped, and starts again once
/// nothing does (nothing when the root has no music clip).
void pauseMusic(const rt::Clip& holder);
void unpauseMusic(const rt::Clip& holder);
/// The root's advertisement backdrop `adMc` shows (frame 2) while some holder asks for
/// it and is on the stage, and hides (frame 1) once none is.
void showAdBackdrop(const rt::Clip& holder, bool shown);
/// `VoskADSDK` LoadVideo with the advertising and rewarded-video identifiers.
void loadRewardedVideo(rt::Stage& stage);
/// `VoskADSDK` ShowVideo.
void showRewardedVideo(rt::Stage& stage);
/// Starts a network monitor on the probe address.
std::shared_ptr<rt::NetworkMonitor> startProbe(rt::Stage& stage);
/// The global volume.
void setVolume(rt::Stage& stage, float volume);
/// Plays a sound effect once.
void playEffect(rt::Stage& stage, const std::string& name);

}  // namespace framework
