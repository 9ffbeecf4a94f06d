// Every built stage, one line each.
//
// A new stage NN needs:
//   1. a folder stages/stNN/ with `void registerClasses(rt::Registry&, framework::StageContent&)`
//      that declares its scene `stNNbgmc` (a framework::Scene subclass named `Scene`), its
//      objects by kind (stages/common/kinds.h: `common::add<kParams>(registry, {...})`), its
//      items (`common::addItem<Scene, kRules>(...)`, which also captions the item picture),
//      and fills its content: failure picture captions and its hint pages;
//   2. one line below;
//   3. its scenarios under tests/scenarios/stNN/ and its rows of the layout test
//      (tests/unit/layout_stNN_test.cpp).
// Nothing in framework/ changes: the host, the panels and the blank scene of a stage not
// built yet all come from there. tests/unit/registry_check_test.cpp checks every stage's
// classes, frames, item targets, captions and hints the day it lands.

#include "stages/classes.h"

#include "stages/st01/st01.h"
#include "stages/st02/st02.h"
#include "stages/st03/st03.h"
#include "stages/st04/st04.h"
#include "stages/st05/st05.h"
#include "stages/st06/st06.h"
#include "stages/st07/st07.h"
#include "stages/st08/st08.h"
#include "stages/st09/st09.h"
#include "stages/st10/st10.h"
#include "stages/st11/st11.h"
#include "stages/st12/st12.h"
#include "stages/st13/st13.h"
#include "stages/st14/st14.h"
#include "stages/st15/st15.h"
#include "stages/st16/st16.h"
#include "stages/st17/st17.h"
#include "stages/st18/st18.h"
#include "stages/st19/st19.h"
#include "stages/st20/st20.h"
#include "stages/st21/st21.h"
#include "stages/st22/st22.h"
#include "stages/st23/st23.h"
#include "stages/st24/st24.h"
#include "stages/st25/st25.h"

namespace stages {

void registerClasses(rt::Registry& registry, framework::StageBook& book) {
    st01::registerClasses(registry, book.stage(1));
    st02::registerClasses(registry, book.stage(2));
    st03::registerClasses(registry, book.stage(3));
    st04::registerClasses(registry, book.stage(4));
    st05::registerClasses(registry, book.stage(5));
    st06::registerClasses(registry, book.stage(6));
    st07::registerClasses(registry, book.stage(7));
    st08::registerClasses(registry, book.stage(8));
    st09::registerClasses(registry, book.stage(9));
    st10::registerClasses(registry, book.stage(10));
    st11::registerClasses(registry, book.stage(11));
    st12::registerClasses(registry, book.stage(12));
    st13::registerClasses(registry, book.stage(13));
    st14::registerClasses(registry, book.stage(14));
    st15::registerClasses(registry, book.stage(15));
    st16::registerClasses(registry, book.stage(16));
    st17::registerClasses(registry, book.stage(17));
    st18::registerClasses(registry, book.stage(18));
    st19::registerClasses(registry, book.stage(19));
    st20::registerClasses(registry, book.stage(20));
    st21::registerClasses(registry, book.stage(21));
    st22::registerClasses(registry, book.stage(22));
    st23::registerClasses(registry, book.stage(23));
    st24::registerClasses(registry, book.stage(24));
    st25::registerClasses(registry, book.stage(25));
}

}  // namespace stages
