#include "shell/album.h"

namespace shell {
void registerAlbum(rt::Registry& registry) { (void)registry; }
}  // namespace shell
