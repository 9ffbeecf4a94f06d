#pragma once
// `UMAnalyticsMgr`: the bridge to the usage-analytics extension. One instance per run.
//   Activate()   "UMAnalyticsActivate", no arguments

#include <memory>

#include "runtime/stage.h"
#include "shell/services/extension_context.h"

namespace shell {

class UMAnalyticsMgr {
public:
    static constexpr const char* EXTENSION_ID = "com.umeng.api.UMAnalyticsMgr";

    static UMAnalyticsMgr& getInstance(rt::Stage& stage);

    void Activate();

    [[nodiscard]] const ExtensionContext& extensionContext() const { return context_; }

    explicit UMAnalyticsMgr(rt::Stage& stage);
    /// Registers the status handler (PerRun calls it once, right after making the bridge).
    void attach(const std::shared_ptr<UMAnalyticsMgr>& self);

private:
    ExtensionContext context_;
};

}  // namespace shell
