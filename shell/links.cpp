/*
 * Picks outward addresses from the settings, by platform where they differ, and hands them to the
 * system to open. The link getters only return text and check nothing; openLink is the gate,
 * running isSecureLink before the system gets the address, so a getter's result can go straight
 * into it.
 */
#include "shell/links.h"

#include <cctype>

namespace shell {

namespace {
std::string setting(rt::Stage& stage, const char* key) {
    auto& services = stage.services();
    // Without a settings service the address comes out empty, which openLink refuses.
    return services.settings ? services.settings->get(key) : std::string();
}
}  // namespace

bool isIos(rt::Stage& stage) {
    auto& services = stage.services();
    return services.system && services.system->deviceMaker().find("iOS") != std::string::npos;
}

std::string reviewLink(rt::Stage& stage) {
    return setting(stage, isIos(stage) ? settings::kReviewIos : settings::kReviewAndroid);
}

std::string storeLink(rt::Stage& stage) {
    (void)isIos(stage);  // the store page is the same on every platform
    return setting(stage, settings::kStore);
}

std::string crossPromoLink(rt::Stage& stage) {
    return setting(stage, isIos(stage) ? settings::kCrossPromoIos : settings::kCrossPromoAndroid);
}

bool isSecureLink(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    // The scheme alone is eight characters, so at least nine are needed; this also keeps the reads
    // of url[i] and url[scheme.size()] in range.
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    // A host must follow, and nothing that a shell or a browser could read as a second
    // argument or a second line.
    char first = url[scheme.size()];
    if (first == '/' || first == '?' || first == '#' || first == '@' || first == ':') return false;
    for (char c : url) {
        // As a signed char, a byte from 0x80 up would be negative and be refused as <= 0x20.
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f || c == '"' || c == '\\' || c == '<' || c == '>' || c == '`')
            return false;
    }
    return true;
}

bool openLink(rt::Stage& stage, const std::string& url) {
    auto& services = stage.services();
    if (!isSecureLink(url)) {
        if (services.log)
            services.log->debug(url.empty() ? "link not set; nothing opened"
                                            : "not an https address; not opened: " + url);
        return false;
    }
    return services.system && services.system->openUrl(url);
}

}  // namespace shell
