/*
 * Builds a small interactive scene from clip definitions, with a Clip subclass wherever a clip has
 * to react. The root plays from its splash on frame 1 to frame 2, where it stops, starts the music
 * and has its five children placed. The button and the card hook up their listeners on their own
 * frame 1 and reach the audio through the stage's services.
 */
#include "platform/demo/demo_root.h"

#include "runtime/stage.h"

namespace platform {

namespace {

rt::ClipDef def(std::string name, int frames, bool plays = false) {
    rt::ClipDef d;
    d.name = std::move(name);
    d.frames = frames;
    d.plays = plays;
    return d;
}

rt::Look card(rt::Rect r, rt::Color fill, std::string label, int fontSize = 28) {
    rt::Look l;
    l.shape = rt::Shape::RoundRect;
    l.rect = r;
    l.fill = fill;
    l.label = std::move(label);
    l.fontSize = fontSize;
    return l;
}

class DemoRoot : public rt::Clip {
protected:
    void onFrame(int frame) override {
        if (frame != 2) return;
        // The root is registered as playing, so it has to be stopped here to stay on the scene.
        stop();
        auto& audio = *stage().services().audio;
        // Music is optional: if the file does not load, the demo goes on without it.
        if (audio.loadMusic("bgm.mp3")) {
            audio.setVolume(0.4f);
            audio.playMusic(10);
        }
    }
};

class DemoButton : public rt::Clip {
protected:
    void onFrame(int frame) override {
        if (frame != 1) return;
        listen(rt::EventType::Click, "onClick", [this](const rt::InputEvent&) {
            stage().services().audio->playEffect("ClickSE");
            // The button and the lamp are both placed in the root, so the lamp is found by going
            // up one level. The lamp's frame is the switch itself: 1 goes to 2, and 2 goes back to
            // 1.
            if (auto* lamp = up(1)->child("lamp")) lamp->gotoAndStop(lamp->currentFrame() == 1 ? 2 : 1);
        });
    }
};

class DemoCard : public rt::Clip {
protected:
    void onFrame(int frame) override {
        if (frame != 1) return;
        listen(rt::EventType::MouseDown, "onDown", [this](const rt::InputEvent& e) {
            // The release handler passes on the touch id of its own event, so a drag is started
            // and stopped under the same id.
            stage().startDrag(*this, e.touchId);
        });
        listen(rt::EventType::MouseUp, "onUp", [this](const rt::InputEvent& e) {
            stage().stopDrag(e.touchId);
            stage().services().audio->playEffect("getSE");
        });
    }
};

}  // namespace

void registerDemoRoot(rt::Registry& registry) {
    // Checked before anything is added, so that a registry with a root of its own gets none of the
    // demo's clips.
    if (registry.find("rootmc")) return;

    rt::ClipDef lamp = def("demolampmc", 2);
    // Rects lie about the clip's own origin (-110 plus a width of 220 ends at 110), so the root's
    // placement points are the centres of the clips.
    lamp.looks[1] = card({-110, -70, 220, 140}, 0x555566ff, "lamp: off");
    lamp.looks[2] = card({-110, -70, 220, 140}, 0xffdd55ff, "lamp: on");
    registry.add(lamp);

    rt::ClipDef button = def("demobuttonmc", 1);
    button.looks[1] = card({-160, -50, 320, 100}, 0x88bbeeff, "button: switch the lamp", 24);
    registry.add<DemoButton>(button);

    rt::ClipDef blink = def("demoblinkmc", 6, true);
    // Frames 1 to 3 have one colour and 4 to 6 the other, while the label counts every frame.
    for (int f = 1; f <= 6; ++f) {
        rt::Look l;
        l.shape = rt::Shape::Ellipse;
        l.rect = {-40, -40, 80, 80};
        l.fill = f <= 3 ? 0xee6655ff : 0x66cc77ff;
        l.label = "anim " + std::to_string(f);
        l.fontSize = 16;
        l.hit = false;
        blink.looks[f] = l;
    }
    registry.add(blink);

    rt::ClipDef dragCard = def("democardmc", 1);
    dragCard.looks[1] = card({-70, -90, 140, 180}, 0xf0e0c0ff, "card: drag me", 20);
    registry.add<DemoCard>(dragCard);

    rt::ClipDef title = def("demotitlemc", 1);
    title.looks[1] = card({-300, -60, 600, 120}, 0x334455ff, "hollowmere: runtime demo", 34);
    title.looks[1].labelColor = 0xffffffff;
    title.looks[1].hit = false;
    registry.add(title);

    rt::ClipDef root = def("rootmc", 2, true);
    root.labels["home"] = 2;
    rt::Look splash;
    splash.rect = {0, 0, rt::kScreenWidth, rt::kScreenHeight};
    splash.fill = 0x202830ff;
    splash.outline = 0;
    splash.label = "hollowmere";
    splash.labelColor = 0xffffffff;
    splash.fontSize = 48;
    splash.hit = false;
    root.looks[1] = splash;
    // Copied from the splash to keep its full-screen rect and its settings; only the fill and the
    // label differ.
    rt::Look backdrop = splash;
    backdrop.fill = 0xd8dde4ff;
    backdrop.label = "";
    root.looks[2] = backdrop;
    // First and last frame are both 2, so none of these show during the splash.
    root.placements = {
        {"title", "demotitlemc", 2, 2, 320, 140},
        {"lamp", "demolampmc", 2, 2, 320, 420},
        {"btn", "demobuttonmc", 2, 2, 320, 620},
        {"blink", "demoblinkmc", 2, 2, 320, 800},
        {"card", "democardmc", 2, 2, 320, 980},
    };
    registry.add<DemoRoot>(root);
}

}  // namespace platform
