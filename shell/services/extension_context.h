#pragma once
// One native extension as a bridge holds it: its identifier, its context type and the
// platform's extension service the calls go through.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/services.h"
#include "runtime/stage.h"

namespace shell {

class ExtensionContext {
public:
    ExtensionContext(rt::Stage& stage, std::string extensionId,
                     std::optional<std::string> contextType);

    [[nodiscard]] const std::string& extensionId() const { return extensionId_; }
    [[nodiscard]] const std::optional<std::string>& contextType() const { return contextType_; }

    /// The context written out as JSON, for the debug trace. It holds no call argument.
    [[nodiscard]] std::string toJson() const;

    /// One extension call; the result is the extension's return value as text.
    std::string call(const std::string& op, const std::vector<rt::ExtArg>& args);
    /// The same, after a debug line with the context as JSON.
    std::string callLogged(const std::string& op, const std::vector<rt::ExtArg>& args);
    void debug(const std::string& line);
    /// Status reports of the extension, for as long as the run that made it lasts.
    void addStatusListener(rt::Extensions::StatusHandler handler);
    /// False once the run that made the context has ended.
    [[nodiscard]] bool live() const { return !run_.expired(); }

private:
    rt::Services services_;     // the platform's services, a copy: they outlive the stage
    std::weak_ptr<rt::Clip> run_;  // the stage's top clip: gone when the run ends
    std::string extensionId_;
    std::optional<std::string> contextType_;
};

/// Keeps one bridge per run. A run is told apart by the stage's top clip, so a bridge
/// never serves a run (and services) other than the one it was made for.
template <class Bridge>
class PerRun {
public:
    Bridge& get(rt::Stage& stage) {
        std::erase_if(slots_, [](const Slot& s) { return s.run.expired(); });
        for (auto& s : slots_)
            if (s.run.lock().get() == &stage.top()) return *s.bridge;
        auto bridge = std::make_shared<Bridge>(stage);
        slots_.push_back({stage.top().weak_from_this(), bridge});
        bridge->attach(bridge);
        return *bridge;
    }

private:
    struct Slot {
        std::weak_ptr<rt::Clip> run;
        std::shared_ptr<Bridge> bridge;
    };
    std::vector<Slot> slots_;
};

}  // namespace shell
