#pragma once
// The native extensions the game calls, by identifier.

namespace platform {

inline constexpr const char* kAdExtension = "com.vosk.ad.manage.MainExtension";
inline constexpr const char* kStoreExtension = "com.vosk.game.MainExtension";
inline constexpr const char* kAnalyticsExtension = "com.umeng.api.UMAnalyticsMgr";

}  // namespace platform
