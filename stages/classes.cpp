#include "stages/classes.h"

#include "stages/st01/st01.h"

namespace stages {

// One line a built stage.
void registerClasses(rt::Registry& registry) {
    st01::registerClasses(registry);
}

}  // namespace stages
