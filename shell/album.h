#pragma once
#include <vector>

#include "runtime/registry.h"

namespace shell {
void registerAlbum(rt::Registry& registry);
/// The looks the album draws that no class holds: each failure picture as its entry's
/// thumbnail and in the detail view.
std::vector<rt::Look> albumPictureLooks(const rt::Registry& registry);
}  // namespace shell
