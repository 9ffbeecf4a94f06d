/*
 * Judges an address by its text alone: scheme first, then the start of the host, then every byte.
 */
#include "platform/url.h"

#include <cctype>
#include <string>

namespace platform {

bool isWebAddress(std::string_view url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t rest = 0;
    if (lower.rfind("https://", 0) == 0) rest = 8;
    else if (lower.rfind("http://", 0) == 0) rest = 7;
    else return false;
    if (url.size() <= rest) return false;
    char first = url[rest];
    if (first == '/' || first == '?' || first == '#' || first == '@') return false;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

}  // namespace platform
