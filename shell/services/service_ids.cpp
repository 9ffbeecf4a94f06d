/*
 * Fills the identifier structs from the settings; the values must follow the members' order, as
 * all are strings.
 */
#include "shell/services/service_ids.h"

namespace shell {

AdIds AdIds::from(const rt::Settings& s) {
    return {s.get("ad.appId"), s.get("ad.splashId"), s.get("ad.bannerId"),
            s.get("ad.interstitialId"), s.get("ad.videoId")};
}

StoreIds StoreIds::from(const rt::Settings& s) { return {s.get("store.appId"), s.get("store.appKey")}; }

}  // namespace shell
