/*
 * Keeps one analytics bridge per run and forwards its single call to the extension.
 */
#include "shell/services/um_analytics_mgr.h"

namespace shell {

UMAnalyticsMgr& UMAnalyticsMgr::getInstance(rt::Stage& stage) {
    // Shared by all runs; each lookup first drops bridges of ended runs.
    static PerRun<UMAnalyticsMgr> instances;
    return instances.get(stage);
}

UMAnalyticsMgr::UMAnalyticsMgr(rt::Stage& stage) : context_(stage, EXTENSION_ID, std::string()) {}

// Analytics reports no status the game handles.
void UMAnalyticsMgr::attach(const std::shared_ptr<UMAnalyticsMgr>&) {}

void UMAnalyticsMgr::Activate() { context_.call("UMAnalyticsActivate", {}); }

}  // namespace shell
