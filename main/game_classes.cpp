#include "main/game_classes.h"

#include "framework/classes.h"
#include "framework/content.h"
#include "shell/album.h"
#include "shell/classes.h"
#include "stages/classes.h"

namespace game {

framework::StageBook registerClasses(rt::Registry& registry) {
    // Stages first: they fill the book of captions and hints that the framework's panels
    // show, and the framework fills in a blank scene for any stage not built yet.
    framework::StageBook book;
    stages::registerClasses(registry, book);
    shell::registerClasses(registry);
    shell::registerAlbum(registry);
    framework::registerClasses(registry, book);
    return book;
}

}  // namespace game
