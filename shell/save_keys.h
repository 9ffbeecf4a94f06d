#pragma once
// The save store: its keys, and the few operations every writer shares.
//
// One store per application, named by the application identifier; every opening in a
// run gives the same live map. Every write is followed at once by a flush, except the
// start-up's reset of `countTimes` and stage 25's ending (two keys, one flush). No key
// is ever deleted.
//
// Key            type                 absent reads
// SplashStartTime number (ms since 1970)  (written before it is read)
// countTimes     integer 0..          0
// soundd         bool (true = muted)  false
// ft             bool                 false   tutorial closed once
// stc2..stc25    bool                 false   stage N unlocked (stage 1 has no key)
// stc26          bool                 never read: the game was finished
// endf           bool                 false   the ending was reached
// fcat1..fcat29  integer 0, 1, 2      0       failure picture: never / seen / opened
// st2hint..st24hint integer 0..2      0       hint pages shown
// st25hint       integer 0..4         0

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/stage.h"
#include "shell/shape.h"
#include "runtime/store.h"

namespace shell {

namespace keys {
inline constexpr std::string_view kSplashStartTime = "SplashStartTime";
inline constexpr std::string_view kCountTimes = "countTimes";
inline constexpr std::string_view kSoundOff = "soundd";
inline constexpr std::string_view kTutorialSeen = "ft";
inline constexpr std::string_view kEndingSeen = "endf";

/// The interstitial comes once `countTimes` reaches this.
inline constexpr std::int64_t kResultsPerInterstitial = 5;

/// "stc<N>", N = 2 .. the stages + 1: stage N unlocked (the last: the game was finished).
inline std::string stageCleared(int n) { return "stc" + std::to_string(n); }
/// "fcat<N>", N = 1 .. the failure pictures: failure picture N (0 never shown, 1 shown, 2 opened in the album).
inline std::string failurePicture(int n) { return "fcat" + std::to_string(n); }
/// "st<N>hint", N = 2 .. the stages: hint pages of stage N already shown.
inline std::string stageHint(int n) { return "st" + std::to_string(n) + "hint"; }
}  // namespace keys

/// Values of a failure picture key.
enum class PictureState : std::int64_t { Never = 0, Seen = 1, Opened = 2 };

/// The application's save store (named by the application identifier).
inline rt::Store& openSave(rt::Stage& stage) {
    return stage.openStore(stage.services().system->appId());
}

/// A stage result (a clear panel opening, a game-over panel at its frame 60):
/// `countTimes` + 1, flushed.
inline void countResult(rt::Store& so) {
    so.setInt(keys::kCountTimes, so.intOr(keys::kCountTimes) + 1);
    so.flush();
}

/// Whether the game is muted (`soundd`; absent: sound on).
inline bool muted(const rt::Store& so) { return so.boolOr(keys::kSoundOff); }

}  // namespace shell
