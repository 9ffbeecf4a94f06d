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

/// The root's music clip: Pause / unPause (nothing when the root has none).
void pauseMusic(rt::Stage& stage);
void unpauseMusic(rt::Stage& stage);
/// The root's advertisement backdrop `adMc` shows frame n.
void showAdBackdrop(rt::Stage& stage, int frame);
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
