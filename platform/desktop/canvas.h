#pragma once
// Draws clips' placeholder looks with SDL's renderer: filled shapes with their alpha,
// outlines, and captions through SDL2_ttf. Captions and the fills of rounded rectangles
// and ellipses are made once into textures and then drawn as one copy each.

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "platform/desktop/texture_cache.h"
#include "runtime/render.h"

struct SDL_Renderer;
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
    /// Forgets every texture made so far, e.g. after the renderer lost their contents.
    void dropTextures();

    /// What the last drawFrame() drew: filled or outlined shapes, and captions.
    struct Drawn {
        long shapes{0};
        long labels{0};
    };
    [[nodiscard]] const Drawn& drawn() const { return drawn_; }

private:
    using TextKey = std::tuple<std::string, int, rt::Color, int>;
    // Shape, size, the output pixel it starts in and where within that pixel (in steps
    // of 1/kPhaseSteps), output scale, colour without its alpha.
    using ShapeKey = std::tuple<rt::Shape, float, float, int, int, int, int, float, float, rt::Color>;

    /// A shape's fill, and the two bands of it (full width, full height) whose pixels it
    /// covers wholly, in the texture's pixels; empty for shapes drawn only as a copy.
    struct CachedShape {
        SDL_Texture* texture{nullptr};
        int w{0};
        int h{0};
        struct Band {
            int x{0}, y{0}, w{0}, h{0};
        } wide, tall;
    };

    void fillShape(const rt::Look& look, const rt::Rect& r, rt::Color color, float alpha);
    /// Finds the shape's wholly covered bands in its texture, the render target now.
    void findBands(CachedShape& shape);
    void fillShapeDirect(rt::Shape shape, const rt::Rect& r, rt::Color color, float alpha);
    void outlineShape(const rt::Look& look, const rt::Rect& r, rt::Color color, float alpha);
    TTF_Font* font(int size);
    const CachedTexture* text(const std::string& label, int size, rt::Color color, int wrap);

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    bool ttf_{false};
    bool targets_{false};  // the renderer can draw into textures
    std::map<int, TTF_Font*> fonts_;
    TextureCache<TextKey> texts_;
    TextureCache<ShapeKey, CachedShape> shapes_;
    Drawn drawn_;
};

}  // namespace platform::desktop
