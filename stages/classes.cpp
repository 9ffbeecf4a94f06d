#include "stages/classes.h"

#include "stages/st01/st01.h"
#include "stages/st25/st25.h"

namespace stages {

// One line a built stage.
void registerClasses(rt::Registry& registry) {
    st01::registerClasses(registry);
    st25::registerClasses(registry);
}

}  // namespace stages
