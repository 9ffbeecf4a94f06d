#pragma once
// The identifiers the bridges' callers pass, read from the settings file. The bridges
// hold none of them; every caller passes the same values.

#include <string>

#include "runtime/services.h"

namespace shell {

/// Advertising application and placement identifiers (ad.* settings).
struct AdIds {
    std::string appId;           ///< 10 digits, first argument of every advertising call
    std::string splashId;        ///< 13 digits
    std::string bannerId;        ///< 13 digits
    std::string interstitialId;  ///< 13 digits
    std::string videoId;         ///< 13 digits, the rewarded video

    static AdIds from(const rt::Settings& settings);
};

/// The game store's application identifier and key (store.* settings). The key is a
/// secret: it is passed to the extension and never written anywhere else.
struct StoreIds {
    std::string appId;   ///< 7 digits
    std::string appKey;  ///< 32 lower-case hex digits

    static StoreIds from(const rt::Settings& settings);
};

}  // namespace shell
