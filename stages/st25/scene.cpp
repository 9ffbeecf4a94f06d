/*
 * Starts stage 25's scene with a head in each figure's slot and registers its seven objects at the
 * positions in layout. The placement names are the first part of the paths show() takes, so n1Mc
 * must be spelt alike in both functions.
 */
#include "stages/st25/scene.h"

#include "runtime/registry.h"
#include "stages/common/kinds.h"

namespace stages::st25 {

void Scene::clearState() {
    // The flags must agree with the slot frames set below: bear 2, ogre 4 and monkey 3 all differ
    // from kNoHead.
    hon1 = hon2 = hon3 = true;
    // The start heads: the bear's on figure 1, the ogre's on figure 2, the monkey's on
    // figure 3.
    show("n1Mc.hMc", slot::kBear);
    show("n2Mc.hMc", slot::kOgre);
    show("n3Mc.hMc", slot::kMonkey);
}

void registerScene(rt::Registry& registry) {
    using namespace layout;
    common::addScene<Scene>(registry, {.name = "st25bgmc",
                               .placements = {{"n1Mc", "st25n1mc", 1, 2, kFigure1X, kFigureY},
                                              {"n2Mc", "st25n2mc", 1, 2, kFigure2X, kFigureY},
                                              {"n3Mc", "st25n3mc", 1, 2, kFigure3X, kFigureY},
                                              {"yBox", "st25yboxmc", 1, 2, kBoxX, kBoxY},
                                              {"doll", "st25dollmc", 1, 2, kDollX, kDollY},
                                              {"dBox", "st25dboxmc", 1, 2, kDBoxX, kDBoxY},
                                              {"trap", "st25trapmc", 1, 2, kTrapX, kTrapY}},
                               .ground = 0xe3dccbff});
}

}  // namespace stages::st25
