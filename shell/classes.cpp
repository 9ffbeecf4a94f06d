#include "shell/classes.h"

namespace shell {
void registerClasses(rt::Registry& registry) { (void)registry; }
}  // namespace shell
