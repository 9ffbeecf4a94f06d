#include "framework/classes.h"

#include "framework/game_over.h"
#include "framework/giver.h"
#include "framework/host.h"
#include "framework/panels.h"
#include "framework/scene.h"
#include "runtime/registry.h"

namespace framework {

void registerClasses(rt::Registry& registry, const StageBook& book) {
    registerHosts(registry);
    registerArrows(registry);
    registerItemWindow(registry, book);
    registerGameOver(registry, book);
    registerClear(registry);
    registerMenu(registry);
    registerHints(registry, book);
    registerTutorial(registry);
    // Last: every stage not built yet gets an empty scene, so its position still plays.
    registerBlankScenes(registry);
    if (!registry.find("st25endmc"))
        registry.add({.name = "st25endmc", .frames = 2});
}

}  // namespace framework
