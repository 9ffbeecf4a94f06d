#include "stages/st25/st25.h"

#include "stages/st25/scene.h"

namespace stages::st25 {

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    content.failurePictures = {
        // Each picture ends two of the stage's failures, and is true of both: the trap and
        // head 5 on figure 1 too soon both go off like a trap; the uncut doll and the
        // empty last box both laugh at a touch that came too soon.
        {26, {.glyphs = {{.emoji = "🪤", .cx = 0.28f, .cy = 0.62f, .size = 0.5f},
                         {.emoji = "💥", .cx = 0.5f, .cy = 0.35f, .size = 0.4f},
                         {.emoji = "😵", .cx = 0.76f, .cy = 0.6f, .size = 0.45f}},
              .caption = "A trap went off"}},
        {27, {.glyphs = {{.emoji = "👆", .cx = 0.25f, .cy = 0.6f, .size = 0.4f},
                         {.emoji = "⏳", .cx = 0.5f, .cy = 0.3f, .size = 0.3f},
                         {.emoji = "🤣", .cx = 0.75f, .cy = 0.6f, .size = 0.45f}},
              .caption = "Touched too soon:\nit laughed at you"}},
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
