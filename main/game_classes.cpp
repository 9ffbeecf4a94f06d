#include "main/game_classes.h"

#include "framework/classes.h"
#include "shell/album.h"
#include "shell/classes.h"
#include "stages/classes.h"

namespace game {

void registerClasses(rt::Registry& registry) {
    // Stages first: the framework fills in a blank scene for any stage not built yet.
    stages::registerClasses(registry);
    shell::registerClasses(registry);
    shell::registerAlbum(registry);
    framework::registerClasses(registry);
}

}  // namespace game
