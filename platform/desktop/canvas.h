#pragma once
// Draws clips' placeholder looks with SDL's renderer: filled shapes with their alpha,
// outlines, and captions through SDL2_ttf.

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "runtime/render.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform::desktop {

class SdlCanvas : public rt::Canvas {
public:
    /// `font`: the TrueType file for captions; without one, captions are left out
    /// (said once on stderr).
    SdlCanvas(SDL_Renderer* renderer, const std::filesystem::path& font);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    /// One displayed frame's picture, not yet presented: black, then the tree under `top`.
    void drawFrame(const rt::Clip& top);
    void drawLook(const rt::Look& look, rt::Point origin, float alpha) override;

    /// What the last drawFrame() drew: filled or outlined shapes, and captions.
    struct Drawn {
        long shapes{0};
        long labels{0};
    };
    [[nodiscard]] const Drawn& drawn() const { return drawn_; }

private:
    struct Text {
        SDL_Texture* texture{nullptr};
        int w{0};
        int h{0};
    };
    using TextKey = std::tuple<std::string, int, rt::Color, int>;

    void fillShape(const rt::Look& look, const rt::Rect& r, rt::Color color, float alpha);
    void outlineShape(const rt::Look& look, const rt::Rect& r, rt::Color color, float alpha);
    TTF_Font* font(int size);
    const Text* text(const std::string& label, int size, rt::Color color, int wrap);

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    bool ttf_{false};
    std::map<int, TTF_Font*> fonts_;
    // Rendered captions, most recently used first; old ones are dropped past a limit.
    std::list<std::pair<TextKey, Text>> texts_;
    std::map<TextKey, std::list<std::pair<TextKey, Text>>::iterator> textIndex_;
    Drawn drawn_;
};

}  // namespace platform::desktop
