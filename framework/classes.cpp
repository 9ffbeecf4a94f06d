#include "framework/classes.h"

namespace framework {
void registerClasses(rt::Registry& registry) { (void)registry; }
}  // namespace framework
