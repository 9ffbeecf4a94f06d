#include "stages/st25/scene.h"

#include "framework/art.h"
#include "runtime/registry.h"

namespace stages::st25 {

void Scene::clearState() {
    aflag = false;
    bflag = false;
    cflag = false;
    dflag = false;
    hon1 = hon2 = hon3 = true;
    // The start heads: head 1 on figure 1, head 5 on figure 2, head 2 on figure 3.
    show("n1Mc.hMc", 2);
    show("n2Mc.hMc", 4);
    show("n3Mc.hMc", 3);
}

std::optional<std::string> Scene::inspect(std::string_view field) const {
    auto text = [](bool b) { return std::string(b ? "true" : "false"); };
    if (field == "aflag") return text(aflag);
    if (field == "bflag") return text(bflag);
    if (field == "cflag") return text(cflag);
    if (field == "dflag") return text(dflag);
    if (field == "hon1") return text(hon1);
    if (field == "hon2") return text(hon2);
    if (field == "hon3") return text(hon3);
    return framework::Scene::inspect(field);
}

void registerScene(rt::Registry& registry) {
    using namespace layout;
    registry.add<Scene>({
        .name = "st25bgmc",
        .frames = 2,
        .plays = true,
        .placements =
            {
                {"n1Mc", "st25n1mc", 1, 2, kFigure1X, kFigureY},
                {"n2Mc", "st25n2mc", 1, 2, kFigure2X, kFigureY},
                {"n3Mc", "st25n3mc", 1, 2, kFigure3X, kFigureY},
                {"yBox", "st25yboxmc", 1, 2, kBoxX, kBoxY},
                {"doll", "st25dollmc", 1, 2, kDollX, kDollY},
                {"dBox", "st25dboxmc", 1, 2, kDBoxX, kDBoxY},
                {"trap", "st25trapmc", 1, 2, kTrapX, kTrapY},
            },
        .looks = {{1, framework::art::card({0, 90, 1890, 820}, 0xe3dccbff, "", false)}},
        .loops = false,
    });
}

}  // namespace stages::st25
