#include "stages/st25/st25.h"

#include "stages/st25/scene.h"

namespace stages::st25 {

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    content.failurePictures = {
        // Each picture ends two of the stage's failures, and is true of both: the mousetrap
        // and the ogre's head on the figure in a shirt too soon are both traps that went
        // off; the uncut doll and the empty last box both laugh at a touch that came too soon.
        {26, {.glyphs = {{.emoji = "🪤", .cx = 0.2f, .cy = 0.72f, .size = 0.36f},
                         {.emoji = "👹", .cx = 0.2f, .cy = 0.3f, .size = 0.36f},
                         {.emoji = "💥", .cx = 0.5f, .cy = 0.45f, .size = 0.36f},
                         {.emoji = "😵", .cx = 0.8f, .cy = 0.55f, .size = 0.42f}},
              .caption = "That was a trap,\nand it went off"}},
        {27, {.glyphs = {{.emoji = "👆", .cx = 0.25f, .cy = 0.6f, .size = 0.4f},
                         {.emoji = "⏳", .cx = 0.5f, .cy = 0.3f, .size = 0.3f},
                         {.emoji = "🤣", .cx = 0.75f, .cy = 0.6f, .size = 0.45f}},
              .caption = "Touched too soon:\nit laughed at you"}},
    };
    content.hintPages = {
        "The last box wants something.\nLook at what each figure\nwears on its head.",
        "Heads can be taken off\nand put on an empty\nfigure. The figure in a\nkimono would like the\nmonkey's head.",
        "Take the ogre's head off\nthe figure in a kimono and\nthe monkey's head off the\nfigure in a dress, then put\nthe monkey's head on the\nkimono. It hands you a\nblue charm.",
        "Give the blue charm to\nthe figure in a shirt while\nit still wears the bear's\nhead. Open the box for\nscissors and cut the\ndoll's string.",
        "Take the cut doll and put\nit in the last box. When\nthe box is ready, touch it.\n\nNever touch the doll\nbefore it is cut, nor the\ntrap, nor the empty box.",
    };
    registerScene(registry);
    registerObjects(registry);
    registerItems(registry, content);
    registerEnding(registry);
}

}  // namespace stages::st25
