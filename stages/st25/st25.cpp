#include "stages/st25/st25.h"

#include "stages/st25/scene.h"

namespace stages::st25 {

void registerClasses(rt::Registry& registry) {
    registerScene(registry);
    registerObjects(registry);
    registerItems(registry);
    registerEnding(registry);
}

}  // namespace stages::st25
