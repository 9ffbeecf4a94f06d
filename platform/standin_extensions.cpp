/*
 * Logs each extension call and, for three operations, answers with a status instead of contacting
 * a service. call() chooses the reply, report() wraps it in a closure for the mailbox, and the
 * listeners registered under the same extension id receive it when that closure runs.
 */
#include "platform/standin_extensions.h"

#include "platform/extension_ids.h"

namespace platform {

StandInExtensions::StandInExtensions(rt::Mailbox& mailbox, Ask ask, Log log)
    : mailbox_(mailbox), ask_(std::move(ask)), log_(std::move(log)) {}

std::string StandInExtensions::call(const std::string& extension, const std::string& op,
                                    const std::vector<rt::ExtArg>& args) {
    const char* service = extension == kAdExtension        ? "advertising"
                          : extension == kStoreExtension   ? "game store"
                          : extension == kAnalyticsExtension ? "analytics"
                                                             : "unknown extension";
    // The operation name and the number of arguments only: never their values.
    log_(std::string(service) + " stand-in: " + op + " (" + std::to_string(args.size()) +
         (args.size() == 1 ? " argument)" : " arguments)"));
    if (extension == kAdExtension) {
        if (op == "initADSDK") report(extension, "calljavatest", "ok");
        else if (op == "showVideo") report(extension, "videoComplete", "ok");
    } else if (extension == kStoreExtension && op == "sdkExit") {
        // The exit confirmation: the game hears "exitSuccess" only once the player said yes.
        if (ask_)
            ask_("Quit the game?", [this, extension](bool yes) {
                // A "no" posts nothing, so the game carries on without a status.
                if (yes) report(extension, "exitSuccess", "ok");
            });
    }
    // The result is empty for every operation; outcomes travel only as statuses.
    return "";
}

void StandInExtensions::addStatusListener(const std::string& extension, StatusHandler handler) {
    listeners_.emplace_back(extension, std::move(handler));
}

void StandInExtensions::report(const std::string& extension, const std::string& code,
                               const std::string& level) {
    // Listeners are looked up when the closure runs, so one added before delivery still hears the
    // reply. The closure holds this, so the object must outlive its queued messages.
    mailbox_.post([this, extension, code, level] {
        // Looping over a copy lets a handler call addStatusListener, which may reallocate
        // listeners_.
        auto listeners = listeners_;
        for (auto& [ext, handler] : listeners)
            if (ext == extension && handler) handler(code, level);
    });
}

}  // namespace platform
