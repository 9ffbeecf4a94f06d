/*
 * Passes a bridge's calls and debug lines to the platform services while the run that made the
 * context lasts. Once that run has ended, or when the service is absent, calls and debug lines
 * quietly do nothing.
 */
#include "shell/services/extension_context.h"

namespace shell {

namespace {
// JSON string literal for an identifier; identifiers are plain ASCII but a stray quote
// or control character must not break the debug line.
std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            // A quote or backslash gets a backslash in front, so a"b is written as "a\"b".
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // The cast matters where char is signed: bytes from 0x80 up would be negative there
            // and be blanked as control characters.
            out += ' ';
        } else {
            out += c;
        }
    }
    return out + "\"";
}
}  // namespace

ExtensionContext::ExtensionContext(rt::Stage& stage, std::string extensionId,
                                   std::optional<std::string> contextType)
    : services_(stage.services()),
      run_(stage.top().weak_from_this()),
      extensionId_(std::move(extensionId)),
      contextType_(std::move(contextType)) {}

std::string ExtensionContext::toJson() const {
    return "{\"extensionID\":" + jsonString(extensionId_) + ",\"contextType\":" +
           (contextType_ ? jsonString(*contextType_) : std::string("null")) + "}";
}

std::string ExtensionContext::call(const std::string& op, const std::vector<rt::ExtArg>& args) {
    // The empty result here looks the same as an empty answer from the extension, so callers
    // cannot tell them apart.
    if (!live() || !services_.extensions) return {};
    return services_.extensions->call(extensionId_, op, args);
}

std::string ExtensionContext::callLogged(const std::string& op,
                                         const std::vector<rt::ExtArg>& args) {
    debug(toJson());
    return call(op, args);
}

void ExtensionContext::debug(const std::string& line) {
    if (live() && services_.log) services_.log->debug(line);
}

void ExtensionContext::addStatusListener(rt::Extensions::StatusHandler handler) {
    if (services_.extensions) services_.extensions->addStatusListener(extensionId_, std::move(handler));
}

}  // namespace shell
