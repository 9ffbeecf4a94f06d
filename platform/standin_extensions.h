#pragma once
// Stand-ins for the native extensions on the desktop, where the advertising, game
// store and analytics services do not exist. Each call is logged by its operation name
// only (arguments may hold keys); the services answer the way the game expects of them.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/services.h"

namespace platform {

class StandInExtensions : public rt::Extensions {
public:
    /// Asks the player a yes/no question; the answer comes later, on the game thread
    /// (a panel in the game's window answers between frames).
    using Ask = std::function<void(const std::string& question, std::function<void(bool yes)> answer)>;
    using Log = std::function<void(const std::string& line)>;

    StandInExtensions(rt::Mailbox& mailbox, Ask ask, Log log);

    std::string call(const std::string& extension, const std::string& op,
                     const std::vector<rt::ExtArg>& args) override;
    void addStatusListener(const std::string& extension, StatusHandler handler) override;

private:
    void report(const std::string& extension, const std::string& code, const std::string& level);

    rt::Mailbox& mailbox_;
    Ask ask_;
    Log log_;
    std::vector<std::pair<std::string, StatusHandler>> listeners_;
};

}  // namespace platform
