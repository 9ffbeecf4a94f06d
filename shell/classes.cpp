/*
 * Registers the shell's clip classes by passing the caller's one registry to five modules'
 * registration functions in turn.
 */
#include "shell/classes.h"

#include "shell/music.h"
#include "shell/press_button.h"
#include "shell/root.h"
#include "shell/screens.h"
#include "shell/select.h"

namespace shell {

void registerClasses(rt::Registry& registry) {
    registerPressButtons(registry);
    registerMusic(registry);
    registerScreens(registry);
    registerSelect(registry);
    registerRoot(registry);
}

}  // namespace shell
