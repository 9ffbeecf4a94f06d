#include "stages/st25/st25.h"

#include "stages/st25/scene.h"

namespace stages::st25 {

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    content.failurePictures = {
        // Each picture also ends one of the stage's other failures: the words fit both.
        {26, {.caption = "Sprang a trap:\nthe trap itself,\nor head 5 on\nfigure 1 too soon"}},
        {27, {.caption = "Touched too\nsoon: the doll\nbefore the cut,\nor the last box\nbefore the doll"}},
    };
    content.hintPages = {
        "The last box wants something.\nLook at what each figure\nwears on its head.",
        "Heads can be taken off\nand put on an empty\nfigure. Figure 2 would\nlike head 2.",
        "Take head 5 off figure 2\nand head 2 off figure 3,\nthen put head 2 on\nfigure 2. It hands you\na blue charm.",
        "Give the blue charm to\nfigure 1 while it still\nwears head 1. Open the\nbox for scissors and\ncut the doll's string.",
        "Take the cut doll and put\nit in the last box. When\nthe box is ready, touch it.\n\nNever touch the doll\nbefore it is cut, nor the\ntrap, nor the empty box.",
    };
    registerScene(registry);
    registerObjects(registry);
    registerItems(registry, content);
    registerEnding(registry);
}

}  // namespace stages::st25
