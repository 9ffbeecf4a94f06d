#pragma once
// Draws clips' looks with SDL's renderer: filled shapes with their alpha, outlines,
// pictures of colour emoji glyphs and captions through SDL2_ttf. Captions, glyphs and the
// fills of rounded rectangles and ellipses are made once into textures and then drawn as
// one copy each; a glyph is rendered once at the emoji font's own size and scaled.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/desktop/texture_cache.h"
#include "runtime/render.h"

struct SDL_Renderer;
struct SDL_Color;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform::desktop {

class EmojiFont;

/// SDL_FreeSurface, kept out of this header as SDL itself is.
void freeSurface(SDL_Surface* surface);

class SdlCanvas : public rt::Canvas {
public:
    /// `font`: the TrueType file for captions; without one, captions are left out
    /// (said once on stderr). `emojiFont`: the colour emoji font for the looks'
    /// pictures; without it only their captions are drawn (said once on stderr, with
    /// the package that holds it, unless no file was given at all).
    SdlCanvas(SDL_Renderer* renderer, const std::filesystem::path& font,
              const std::filesystem::path& emojiFont = {});
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    /// One displayed frame's picture, not yet presented: black, then the tree under `top`.
    void drawFrame(const rt::Clip& top);
    void drawLook(const rt::Look& look, rt::Point origin, float alpha) override;
    /// Makes now what the first draw of `look` would make: its glyphs at the sizes it
    /// draws them (at the renderer's present scale) and its caption, so that the first
    /// frame that shows it only copies them. Its shape is left to that frame: a shape's
    /// texture belongs to the place it is drawn at.
    void prepare(const rt::Look& look);
    /// Makes now the texture of the shape of `look` drawn at `origin`, which its first
    /// draw there would make.
    void prepareShape(const rt::Look& look, rt::Point origin);
    /// Forgets every texture made so far, e.g. after the renderer lost their contents.
    void dropTextures();
    /// Draws shapes as triangles every time, as on a renderer that cannot draw into
    /// textures; the cached shapes must draw the very same pixels.
    void drawShapesDirectly(bool direct) { direct_ = direct; }

    /// True when the emoji font is there and pictures are drawn.
    [[nodiscard]] bool drawsPictures() const;

    /// What the last drawFrame() drew: filled or outlined shapes, captions, and the
    /// glyphs of pictures and badges.
    struct Drawn {
        long shapes{0};
        long labels{0};
        long pictures{0};
    };
    [[nodiscard]] const Drawn& drawn() const { return drawn_; }

private:
    using TextKey = std::tuple<std::string, int, rt::Color, int>;
    // Shape, size, the output pixel it starts in and where within that pixel (in steps
    // of 1/kPhaseSteps), output scale, colour without its alpha.
    using ShapeKey = std::tuple<rt::Shape, float, float, int, int, int, int, float, float, rt::Color>;

    /// A shape's fill. An opaque rounded rectangle is drawn as the two bands of it (full
    /// width, full height) whose pixels it covers wholly, as rectangles, and its four
    /// corners outside them, copied from small textures of their own; the whole shape's
    /// texture is made only when it is drawn see-through, or has no such bands. All in
    /// the pixels of the shape's texture, which holds what of the shape lies on the
    /// screen and a pixel around.
    struct CachedShape {
        SDL_Texture* texture{nullptr};
        int w{0};
        int h{0};
        struct Band {
            int x{0}, y{0}, w{0}, h{0};
        } wide, tall;
        /// The four corners (top left, top right, bottom left, bottom right) side by side
        /// in one texture, `cornerSize` square each; corner i holds the shape texture's
        /// pixels from `corners[i]` on.
        SDL_Texture* cornerTexture{nullptr};
        int cornerSize{0};
        struct Corner {
            int x{0}, y{0};
        } corners[4];
        [[nodiscard]] bool hasBands() const { return wide.w > 0 && tall.h > 0; }
        /// What it keeps: an opaque rounded one only its corners, until its whole
        /// texture is made too.
        [[nodiscard]] std::size_t pixels() const {
            const auto side = static_cast<std::size_t>(cornerSize);
            return (texture ? static_cast<std::size_t>(w) * static_cast<std::size_t>(h) : 0) +
                   (cornerTexture ? 4 * side * side : 0);
        }
        friend void destroyEntry(CachedShape& s) {
            destroyTexture(s.texture);
            destroyTexture(s.cornerTexture);
        }
    };
    /// A glyph rendered once at the emoji font's size (null for a string that renders
    /// nothing), from which each size it is drawn at is scaled.
    struct CachedGlyph {
        SDL_Surface* picture{nullptr};
        int w{0};
        int h{0};
        friend void destroyEntry(CachedGlyph& g) { freeSurface(g.picture); }
    };
    /// A glyph at one size, in output pixels.
    using SizedKey = std::tuple<std::string, int, int>;
    /// Where a shape's texture lies and how its triangles are moved into it.
    struct ShapeFrame {
        rt::Shape shape;
        rt::Rect r;
        float sx, sy;  // the output scale
        float x0, y0;  // the texture's top left, in output pixels
        int w, h;
    };

    /// Where a cached shape's texture lies.
    struct ShapeSpot {
        ShapeFrame frame{};
        bool offScreen{false};
    };
    /// The texture of `shape` at `r` in `color` (its alpha aside), made the first time it
    /// is needed; null where the shape lies wholly off the screen (`at.offScreen`) or
    /// the renderer cannot make it.
    CachedShape* cachedShape(rt::Shape shape, const rt::Rect& r, rt::Color color, ShapeSpot& at);
    void fillShape(const rt::Look& look, const rt::Rect& r, rt::Color color, float alpha);
    /// A new texture of `w` x `h`, cleared to the colour made transparent and now the
    /// render target; null where the renderer cannot.
    SDL_Texture* newTarget(const SDL_Color& c, int w, int h);
    /// The shape's triangles drawn into the render target, the shape texture's pixel
    /// (dx, dy) at the target's (tx, ty).
    void rasterize(const ShapeFrame& f, const SDL_Color& c, int dx, int dy, int tx, int ty);
    /// The whole shape's texture, made the first time it is needed.
    bool makeWhole(CachedShape& shape, const ShapeFrame& f, const SDL_Color& c);
    /// The wholly covered bands of a covered-or-not picture (alpha 255 covered); false
    /// where the picture is not one run a row, in rows that follow one another.
    static bool findBands(const std::vector<std::uint32_t>& px, int w, int h, CachedShape::Band& wide,
                          CachedShape::Band& tall);
    /// The corners and bands of an opaque rounded rectangle; false where its corners
    /// would not be small beside it (it is then drawn from its whole texture).
    bool makeCorners(CachedShape& shape, const ShapeFrame& f, const SDL_Color& c);
    void fillShapeDirect(rt::Shape shape, const rt::Rect& r, rt::Color color, float alpha);
    void outlineShape(const rt::Look& look, const rt::Rect& r, rt::Color color, float alpha);
    TTF_Font* font(int size);
    const CachedTexture* text(const std::string& label, int size, rt::Color color, int wrap);
    /// The look's caption, wrapped at its card's width.
    const CachedTexture* caption(const rt::Look& look);
    const CachedGlyph* glyph(const std::string& emoji);
    /// The glyph scaled to fit `box` (in output pixels, at the renderer's scale `sx`,
    /// `sy`); no texture where it draws nothing.
    struct SizedGlyph {
        const CachedTexture* texture{nullptr};
        int w{0};
        int h{0};
        float sx{1};
        float sy{1};
    };
    SizedGlyph sizedGlyph(const std::string& emoji, const rt::Rect& box);
    /// The glyph scaled to fit `box` (keeping its proportions), centred there. Each size
    /// is scaled once, from the one rendering, and then copied as it is: a texture scaled
    /// while it is copied costs SDL's software renderer two passes through temporary
    /// pictures every frame, more than the copy itself.
    void drawGlyph(const std::string& emoji, const rt::Rect& box, float alpha);

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    bool ttf_{false};
    bool targets_{false};  // the renderer can draw into textures
    bool direct_{false};
    std::map<int, TTF_Font*> fonts_;
    TextureCache<TextKey> texts_;
    TextureCache<ShapeKey, CachedShape> shapes_;
    std::unique_ptr<EmojiFont> emoji_;
    TextureCache<std::string, CachedGlyph> glyphs_;
    TextureCache<SizedKey, CachedTexture> sizedGlyphs_;
    Drawn drawn_;
};

}  // namespace platform::desktop
