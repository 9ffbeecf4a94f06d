#include "stages/classes.h"

namespace stages {
void registerClasses(rt::Registry& registry) { (void)registry; }
}  // namespace stages
