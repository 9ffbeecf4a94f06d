#pragma once
// Outward links: the store and review pages (press-feedback buttons) and the
// cross-promotion page. All addresses are settings; only https addresses are opened.

#include <string>
#include <string_view>

#include "runtime/stage.h"

namespace shell {

namespace settings {
inline constexpr const char* kReviewIos = "link.review.ios";
inline constexpr const char* kReviewAndroid = "link.review.android";
inline constexpr const char* kStore = "link.store";
inline constexpr const char* kCrossPromoIos = "link.crosspromo.ios";
inline constexpr const char* kCrossPromoAndroid = "link.crosspromo.android";
}  // namespace settings

/// The platform test: a device-maker text containing "iOS" counts as iOS, any other as Android.
[[nodiscard]] bool isIos(rt::Stage& stage);

/// The review page of the platform (App Store review form, or the Google Play page).
[[nodiscard]] std::string reviewLink(rt::Stage& stage);
/// The game's page at the further app store, the same on every platform.
[[nodiscard]] std::string storeLink(rt::Stage& stage);
/// The cross-promotion page of the platform (never loaded; see cmmc).
[[nodiscard]] std::string crossPromoLink(rt::Stage& stage);

/// Whether an address may be handed to the system: an https address with a host.
[[nodiscard]] bool isSecureLink(std::string_view url);

/// Hands the address to the system to open, if it is a secure link; anything else is
/// refused with a debug line. Returns whether it was handed on.
bool openLink(rt::Stage& stage, const std::string& url);

}  // namespace shell
