#pragma once
// Class names that carry a number: every per-stage and per-picture class writes it in
// two digits ("st03hostmc", "hint25mc", "albumentry07mc").

#include <cstdio>
#include <string>

namespace shell {

/// n in two digits at least: 3 -> "03", 25 -> "25".
inline std::string twoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace shell
