#include "platform/desktop/canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/desktop/emoji_font.h"
#include "runtime/looks.h"

namespace platform::desktop {

void destroyTexture(SDL_Texture* texture) { SDL_DestroyTexture(texture); }
void freeSurface(SDL_Surface* surface) { SDL_FreeSurface(surface); }

namespace {

// Every caption, glyph, glyph size and placed shape of the game's looks is made ahead
// (prepare(), prepareShape()) and must stay: the game has some 1000 captions, 220 glyphs,
// 800 sizes of them and 1300 placed shapes. The caches hold several times that many, so
// that what a screen makes of its own does not push them out.
constexpr std::size_t kTextCacheSize = 4096;
// A shape counts the pixels it keeps: an opaque rounded one only its corners, so that a
// scene's ground in each of its views stays with the rest.
constexpr std::size_t kShapeCacheSize = 4096;
constexpr std::size_t kShapeCachePixels = 64u << 20;
// A glyph is 136 x 128 at the font's size, some 70 kB: 512 of them at most; and the
// sizes they are drawn at, 128 MB of them at most.
constexpr std::size_t kGlyphCacheSize = 512;
constexpr std::size_t kGlyphCachePixels = 16u << 20;
constexpr std::size_t kSizedGlyphCacheSize = 4096;
constexpr std::size_t kSizedGlyphCachePixels = 32u << 20;
// Where a shape starts within a pixel, to this fraction, is part of its texture's key.
constexpr int kPhaseSteps = 8;
constexpr float kPi = 3.14159265f;

SDL_Color toSdl(rt::Color c, float alpha) {
    auto a = static_cast<Uint8>(std::clamp(static_cast<float>(c & 0xff) * alpha, 0.0f, 255.0f));
    return SDL_Color{static_cast<Uint8>(c >> 24), static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), a};
}

// The colour of the rectangles, lines and triangles drawn next. An opaque colour is
// written as it is rather than blended: the same pixels, and SDL's software renderer
// writes them many times faster than it blends them.
void setDrawColor(SDL_Renderer* renderer, const SDL_Color& c) {
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

// The outline of a shape as a closed polygon, in screen pixels.
std::vector<SDL_FPoint> outlineOf(rt::Shape shape, const rt::Rect& r) {
    std::vector<SDL_FPoint> pts;
    if (shape == rt::Shape::Ellipse) {
        const int n = 48;
        for (int i = 0; i < n; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / n;
            pts.push_back({r.x + r.w / 2 + std::cos(a) * r.w / 2, r.y + r.h / 2 + std::sin(a) * r.h / 2});
        }
    } else if (shape == rt::Shape::RoundRect) {
        float rad = std::min({16.0f, r.w / 2, r.h / 2});
        const int n = 6;
        struct Corner { float cx, cy, start; };
        Corner corners[] = {{r.right() - rad, r.y + rad, -kPi / 2},
                            {r.right() - rad, r.bottom() - rad, 0},
                            {r.x + rad, r.bottom() - rad, kPi / 2},
                            {r.x + rad, r.y + rad, kPi}};
        for (const auto& c : corners)
            for (int i = 0; i <= n; ++i) {
                float a = c.start + (kPi / 2) * static_cast<float>(i) / n;
                pts.push_back({c.cx + std::cos(a) * rad, c.cy + std::sin(a) * rad});
            }
    } else {
        pts = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    }
    return pts;
}

// A fan of triangles from the centre of `r` over the shape's outline, each corner moved
// by `offset` and scaled by `scale` after that.
void fillFan(SDL_Renderer* renderer, rt::Shape shape, const rt::Rect& r, SDL_Color c, SDL_FPoint scale,
             SDL_FPoint offset) {
    auto pts = outlineOf(shape, r);
    auto place = [&](SDL_FPoint p) { return SDL_FPoint{p.x * scale.x + offset.x, p.y * scale.y + offset.y}; };
    std::vector<SDL_Vertex> verts;
    verts.reserve(pts.size() * 3);
    SDL_Vertex centre{place({r.x + r.w / 2, r.y + r.h / 2}), c, {0, 0}};
    for (std::size_t i = 0; i < pts.size(); ++i) {
        verts.push_back(centre);
        verts.push_back({place(pts[i]), c, {0, 0}});
        verts.push_back({place(pts[(i + 1) % pts.size()]), c, {0, 0}});
    }
    SDL_RenderGeometry(renderer, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

// For each of `to` pixels along one side of a picture `from` pixels long, the source
// pixels it covers and how much of each, summing to 1.
std::vector<std::vector<std::pair<int, float>>> coverage(int from, int to) {
    std::vector<std::vector<std::pair<int, float>>> taps(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double a = i * step, b = (i + 1) * step;
        for (int k = static_cast<int>(a); k < from && k < b; ++k) {
            const double w = (std::min<double>(k + 1, b) - std::max<double>(k, a)) / step;
            if (w > 1e-6) taps[static_cast<std::size_t>(i)].push_back({k, static_cast<float>(w)});
        }
    }
    return taps;
}

// An ARGB8888 picture at `w` x `h`. Made smaller, each pixel is the mean of the pixels it
// covers, their colours weighted by their alpha (the transparent surround of a glyph
// must not darken its edge), so that thin lines keep their weight; made larger, it is
// SDL's linear scaling.
SDL_Surface* scaledGlyph(SDL_Surface* s, int w, int h) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    if (w >= s->w || h >= s->h) {
        if (SDL_SoftStretchLinear(s, nullptr, out, nullptr) == 0) return out;
        SDL_FreeSurface(out);
        return nullptr;
    }
    auto pixel = [](SDL_Surface* p, int x, int y) -> std::uint32_t& {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(p->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * p->pitch)[x];
    };
    // Premultiplied, then across each row, then down each column.
    struct Px {
        float a{0}, r{0}, g{0}, b{0};
    };
    const int sw = s->w, sh = s->h;
    std::vector<Px> src(static_cast<std::size_t>(sw) * sh), rows(static_cast<std::size_t>(w) * sh);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            const std::uint32_t p = pixel(s, x, y);
            const float a = static_cast<float>(p >> 24);
            src[static_cast<std::size_t>(y) * sw + x] = {a, static_cast<float>((p >> 16) & 0xff) * a,
                                                          static_cast<float>((p >> 8) & 0xff) * a,
                                                          static_cast<float>(p & 0xff) * a};
        }
    auto add = [](Px& to, const Px& p, float k) {
        to.a += p.a * k;
        to.r += p.r * k;
        to.g += p.g * k;
        to.b += p.b * k;
    };
    const auto across = coverage(sw, w), down = coverage(sh, h);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < w; ++x)
            for (auto [sx, k] : across[static_cast<std::size_t>(x)])
                add(rows[static_cast<std::size_t>(y) * w + x], src[static_cast<std::size_t>(y) * sw + sx], k);
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Px q;
            for (auto [sy, k] : down[static_cast<std::size_t>(y)]) add(q, rows[static_cast<std::size_t>(sy) * w + x], k);
            pixel(out, x, y) = q.a <= 0.5f ? 0 : byte(q.a) << 24 | byte(q.r / q.a) << 16 | byte(q.g / q.a) << 8 | byte(q.b / q.a);
        }
    return out;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const std::filesystem::path& font,
                     const std::filesystem::path& emojiFont)
    : renderer_(renderer),
      fontFile_(font),
      texts_(kTextCacheSize, std::size_t{1} << 30),
      shapes_(kShapeCacheSize, kShapeCachePixels),
      glyphs_(kGlyphCacheSize, kGlyphCachePixels),
      sizedGlyphs_(kSizedGlyphCacheSize, kSizedGlyphCachePixels) {
    if (!emojiFont.empty()) {
        emoji_ = std::make_unique<EmojiFont>(emojiFont);
        if (!emoji_->loaded())
            std::fprintf(stderr, "hollowmere: %s; pictures are not drawn, only their captions (install the package %s)\n",
                         emoji_->error().c_str(), kEmojiFontPackage);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    targets_ = SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "hollowmere: cannot start SDL_ttf (%s); labels are not drawn\n", TTF_GetError());
        return;
    }
    ttf_ = true;
    if (!font.empty() && !this->font(22)) {
        std::fprintf(stderr, "hollowmere: cannot load the font %s (%s); labels are not drawn\n",
                     font.c_str(), TTF_GetError());
    }
}

SdlCanvas::~SdlCanvas() {
    dropTextures();
    for (auto& [size, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttf_) TTF_Quit();
}

void SdlCanvas::dropTextures() {
    texts_.clear();
    shapes_.clear();
    sizedGlyphs_.clear();
    glyphs_.clear();  // not textures, but a first frame is measured with nothing made yet
}

bool SdlCanvas::drawsPictures() const { return emoji_ && emoji_->loaded(); }

TTF_Font* SdlCanvas::font(int size) {
    size = std::clamp(size, 6, 160);
    if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
    TTF_Font* f = fontFile_.empty() ? nullptr : TTF_OpenFont(fontFile_.c_str(), size);
    if (f) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    fonts_[size] = f;
    return f;
}

const CachedTexture* SdlCanvas::text(const std::string& label, int size, rt::Color color, int wrap) {
    TextKey key{label, size, color, wrap};
    if (const CachedTexture* t = texts_.find(key)) return t;
    TTF_Font* f = ttf_ ? font(size) : nullptr;
    if (!f) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, label.c_str(), toSdl(color | 0xff, 1), static_cast<Uint32>(wrap));
    if (!s) return nullptr;
    CachedTexture t{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
    SDL_FreeSurface(s);
    if (!t.texture) return nullptr;
    return texts_.add(key, t);
}

const SdlCanvas::CachedGlyph* SdlCanvas::glyph(const std::string& emoji) {
    if (const CachedGlyph* g = glyphs_.find(emoji)) return g;
    if (!drawsPictures()) return nullptr;
    // A string that renders nothing is kept too, as nothing, so that it is not tried
    // again every frame.
    CachedGlyph made;
    made.picture = emoji_->render(emoji);
    if (made.picture) made.w = made.picture->w, made.h = made.picture->h;
    return glyphs_.add(emoji, made);
}

SdlCanvas::SizedGlyph SdlCanvas::sizedGlyph(const std::string& emoji, const rt::Rect& box) {
    if (box.w <= 0 || box.h <= 0) return {};
    // The glyph's size and place in output pixels, whole ones: copied as it is, it keeps
    // the sharpness its scaling gave it.
    SizedGlyph out;
    SDL_RenderGetScale(renderer_, &out.sx, &out.sy);
    const CachedGlyph* g = glyph(emoji);
    if (!g || !g->picture) return {};
    const float k = std::min(box.w * out.sx / static_cast<float>(g->w), box.h * out.sy / static_cast<float>(g->h));
    out.w = static_cast<int>(std::lround(static_cast<float>(g->w) * k));
    out.h = static_cast<int>(std::lround(static_cast<float>(g->h) * k));
    if (out.w < 1 || out.h < 1) return {};
    SizedKey key{emoji, out.w, out.h};
    out.texture = sizedGlyphs_.find(key);
    if (!out.texture) {
        SDL_Surface* s = scaledGlyph(g->picture, out.w, out.h);
        CachedTexture made{s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr, out.w, out.h};
        if (s) SDL_FreeSurface(s);
        if (!made.texture) return {};
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        out.texture = sizedGlyphs_.add(key, made);
    }
    return out;
}

void SdlCanvas::drawGlyph(const std::string& emoji, const rt::Rect& box, float alpha) {
    const auto a = static_cast<Uint8>(std::clamp(255.0f * alpha, 0.0f, 255.0f));
    if (a == 0) return;
    const SizedGlyph t = sizedGlyph(emoji, box);
    if (!t.texture) return;
    SDL_SetTextureAlphaMod(t.texture->texture, a);
    const auto w = static_cast<float>(t.w), h = static_cast<float>(t.h);
    const float x = std::round((box.x + box.w / 2) * t.sx - w / 2);
    const float y = std::round((box.y + box.h / 2) * t.sy - h / 2);
    // A hair over, so that a renderer that cuts its rectangles to whole pixels (SDL's
    // software one) keeps the place and the size after the scale's rounding.
    constexpr float kHair = 0.01f;
    const SDL_FRect dst{(x + kHair) / t.sx, (y + kHair) / t.sy, (w + kHair) / t.sx, (h + kHair) / t.sy};
    SDL_RenderCopyF(renderer_, t.texture->texture, nullptr, &dst);
    ++drawn_.pictures;
}

void SdlCanvas::fillShapeDirect(rt::Shape shape, const rt::Rect& r, rt::Color color, float alpha) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    fillFan(renderer_, shape, r, toSdl(color, alpha), {1, 1}, {0, 0});
}

SdlCanvas::CachedShape* SdlCanvas::cachedShape(rt::Shape shape, const rt::Rect& r, rt::Color color, ShapeSpot& at) {
    // Made opaque in the colour: the alpha is the copy's.
    const SDL_Color c = toSdl(color | 0xff, 1);
    // Triangles cost far more than a copy in SDL's software renderer: the shape is drawn
    // once, opaque in its colour, into a texture that holds what of it lies on the
    // screen (and a pixel around), which is then copied with the alpha the triangles
    // would have had. Its texture is made in output pixels, so that a window scaled to
    // another size draws it as sharply.
    SDL_FPoint scale{1, 1};
    SDL_RenderGetScale(renderer_, &scale.x, &scale.y);
    const float ox = r.x * scale.x, oy = r.y * scale.y;
    float baseX = std::floor(ox), baseY = std::floor(oy);
    int phaseX = static_cast<int>(std::lround((ox - baseX) * kPhaseSteps));
    int phaseY = static_cast<int>(std::lround((oy - baseY) * kPhaseSteps));
    if (phaseX == kPhaseSteps) phaseX = 0, baseX += 1;
    if (phaseY == kPhaseSteps) phaseY = 0, baseY += 1;
    // The texture's pixels, in output pixels: the shape's box and one pixel around,
    // within the screen and one pixel around.
    const float screenW = std::ceil(rt::kScreenWidth * scale.x), screenH = std::ceil(rt::kScreenHeight * scale.y);
    const float x0 = std::max(baseX - 1, -1.0f), y0 = std::max(baseY - 1, -1.0f);
    const float x1 = std::min(std::ceil(ox + r.w * scale.x) + 1, screenW + 1);
    const float y1 = std::min(std::ceil(oy + r.h * scale.y) + 1, screenH + 1);
    if (x1 <= x0 || y1 <= y0) {
        at.offScreen = true;
        return nullptr;
    }
    // Where on the screen is part of the key: the same shape elsewhere may cover a pixel
    // more or less at its edge, as its corners are rounded to other float values there.
    ShapeKey key{shape, r.w, r.h, static_cast<int>(baseX), static_cast<int>(baseY), phaseX, phaseY,
                 scale.x, scale.y, color & 0xffffff00u};
    at.frame = ShapeFrame{shape, r, scale.x, scale.y, x0, y0, static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    const ShapeFrame& f = at.frame;
    CachedShape* t = shapes_.find(key);
    if (!t) {
        CachedShape made;
        made.w = f.w;
        made.h = f.h;
        const bool corners = shape == rt::Shape::RoundRect && scale.x == 1 && scale.y == 1 && makeCorners(made, f, c);
        if (!corners) {
            destroyTexture(made.cornerTexture);
            made.cornerTexture = nullptr;
        }
        if (!corners && !makeWhole(made, f, c)) {
            destroyEntry(made);
            return nullptr;
        }
        t = shapes_.add(key, made);
    }
    return t;
}

void SdlCanvas::fillShape(const rt::Look& look, const rt::Rect& r, rt::Color color, float alpha) {
    SDL_Color c = toSdl(color, alpha);
    if (c.a == 0) return;
    if (look.shape == rt::Shape::Rect) {
        setDrawColor(renderer_, c);
        SDL_FRect fr{r.x, r.y, r.w, r.h};
        SDL_RenderFillRectF(renderer_, &fr);
        return;
    }
    if (!targets_ || direct_) {
        fillShapeDirect(look.shape, r, color, alpha);
        return;
    }
    ShapeSpot at;
    CachedShape* t = cachedShape(look.shape, r, color, at);
    if (!t) {
        if (!at.offScreen) fillShapeDirect(look.shape, r, color, alpha);
        return;
    }
    const ShapeFrame& f = at.frame;
    const SDL_FPoint scale{f.sx, f.sy};
    const float x0 = f.x0, y0 = f.y0;
    const float left = x0 / scale.x, top = y0 / scale.y;
    if (c.a == 255 && t->hasBands()) {
        // Opaque: the wholly covered bands are plain rectangles, and only the four
        // corners outside them are copied.
        const auto& a = t->wide;
        const auto& b = t->tall;
        setDrawColor(renderer_, c);
        const SDL_FRect bands[] = {{left + a.x, top + a.y, float(a.w), float(a.h)},
                                   {left + b.x, top + b.y, float(b.w), float(a.y - b.y)},
                                   {left + b.x, top + a.y + a.h, float(b.w), float(b.y + b.h - a.y - a.h)}};
        SDL_RenderFillRectsF(renderer_, bands, 3);
        const int xs[] = {0, b.x, b.x + b.w, t->w}, ys[] = {0, a.y, a.y + a.h, t->h};
        int corner = 0;
        for (int row : {0, 2})
            for (int col : {0, 2}) {
                const int i = corner++;
                SDL_Rect src{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
                if (src.w <= 0 || src.h <= 0) continue;
                SDL_FRect dst{left + float(src.x), top + float(src.y), float(src.w), float(src.h)};
                src.x += (i % 2) * t->cornerSize - t->corners[i].x;
                src.y += (i / 2) * t->cornerSize - t->corners[i].y;
                SDL_SetTextureAlphaMod(t->cornerTexture, 255);
                SDL_RenderCopyF(renderer_, t->cornerTexture, &src, &dst);
            }
        return;
    }
    if (!t->texture && !makeWhole(*t, f, c)) {
        fillShapeDirect(look.shape, r, color, alpha);
        return;
    }
    SDL_SetTextureAlphaMod(t->texture, c.a);
    SDL_FRect dst{left, top, static_cast<float>(t->w) / scale.x, static_cast<float>(t->h) / scale.y};
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

SDL_Texture* SdlCanvas::newTarget(const SDL_Color& c, int w, int h) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!texture || SDL_SetRenderTarget(renderer_, texture) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        SDL_SetRenderTarget(renderer_, nullptr);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    // Written as they are, not blended: transparent around, the colour inside.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 0);
    SDL_RenderClear(renderer_);
    return texture;
}

void SdlCanvas::rasterize(const ShapeFrame& f, const SDL_Color& c, int dx, int dy, int tx, int ty) {
    // The triangles' corners are where they would be on the screen, less a whole number
    // of pixels: the texture holds the very pixels the triangles would cover.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    fillFan(renderer_, f.shape, f.r, SDL_Color{c.r, c.g, c.b, 255}, {f.sx, f.sy},
            {static_cast<float>(tx - dx) - f.x0, static_cast<float>(ty - dy) - f.y0});
}

bool SdlCanvas::makeWhole(CachedShape& shape, const ShapeFrame& f, const SDL_Color& c) {
    shape.texture = newTarget(c, f.w, f.h);
    if (shape.texture) rasterize(f, c, 0, 0, 0, 0);
    SDL_SetRenderTarget(renderer_, nullptr);
    return shape.texture != nullptr;
}

bool SdlCanvas::makeCorners(CachedShape& shape, const ShapeFrame& f, const SDL_Color& c) {
    // A corner's arc lies within its radius of the shape's box, which starts less than
    // two pixels into the texture: a patch of the radius and four pixels holds it, and
    // the straight edges beyond it. Between the patches every column crosses the top
    // and bottom edges alike and every row the left and right ones, so the patches and
    // one column and one row between them tell which pixels the shape covers wholly.
    const float rad = std::min({16.0f, f.r.w / 2, f.r.h / 2});
    const int k = static_cast<int>(std::ceil(rad)) + 4;
    if (f.w < 2 * k + 2 || f.h < 2 * k + 2) return false;  // small: its whole texture is cheap
    const int px[4] = {0, f.w - k, 0, f.w - k}, py[4] = {0, 0, f.h - k, f.h - k};
    shape.cornerTexture = newTarget(c, 2 * k, 2 * k);
    if (!shape.cornerTexture) return false;
    shape.cornerSize = k;
    for (int i = 0; i < 4; ++i) {
        const int tx = (i % 2) * k, ty = (i / 2) * k;
        shape.corners[i] = {px[i], py[i]};
        const SDL_Rect clip{tx, ty, k, k};
        SDL_RenderSetClipRect(renderer_, &clip);
        rasterize(f, c, px[i], py[i], tx, ty);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    std::vector<Uint32> all(static_cast<std::size_t>(4) * k * k);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, all.data(), 2 * k * 4) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!read) return false;
    // The picture in short: k columns, the one standing for the middle, k columns.
    const int n = 2 * k + 1;
    const int gap = f.w - 2 * k - 1, gapRows = f.h - 2 * k - 1;
    auto covered = [&](int x, int y) {
        const int side = x > k ? 1 : 0, end = y > k ? 1 : 0;
        const int lx = x < k ? x : x == k ? k - 1 : x - k - 1;
        const int ly = y < k ? y : y == k ? k - 1 : y - k - 1;
        const std::size_t at = static_cast<std::size_t>(end * k + ly) * (2 * k) + side * k + lx;
        return (all[at] >> 24) == 255;
    };
    std::vector<Uint32> small(static_cast<std::size_t>(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) small[static_cast<std::size_t>(y) * n + x] = covered(x, y) ? 0xff000000u : 0;
    CachedShape::Band wide, tall;
    if (!findBands(small, n, n, wide, tall)) return false;
    // Back to the texture's pixels: an edge past the middle column moves by the gap.
    auto atX = [&](int i) { return i <= k ? i : i + gap; };
    auto atY = [&](int i) { return i <= k ? i : i + gapRows; };
    auto widen = [&](CachedShape::Band b) {
        const int x = atX(b.x), y = atY(b.y);
        return CachedShape::Band{x, y, atX(b.x + b.w) - x, atY(b.y + b.h) - y};
    };
    shape.wide = widen(wide);
    shape.tall = widen(tall);
    // The corners outside the bands must lie in their patches.
    const auto& a = shape.wide;
    const auto& b = shape.tall;
    if (b.x > k || a.y > k || f.w - (b.x + b.w) > k || f.h - (a.y + a.h) > k) {
        shape.wide = shape.tall = {};
        return false;
    }
    return true;
}

bool SdlCanvas::findBands(const std::vector<Uint32>& px, int w, int h, CachedShape::Band& wide,
                          CachedShape::Band& tall) {
    // Each row's covered pixels must be one run [from, to); the covered rows follow one
    // another. The wide band is the rows with the longest run, which must follow one
    // another too; the tall band is the columns that every covered row covers.
    struct Run {
        int from{0}, to{0};
    };
    std::vector<Run> runs(static_cast<std::size_t>(h));
    int firstRow = -1, lastRow = -1;  // covered rows: [firstRow, lastRow)
    for (int y = 0; y < h; ++y) {
        const Uint32* row = px.data() + static_cast<std::size_t>(y) * w;
        int x = 0;
        while (x < w && (row[x] >> 24) != 255) ++x;
        Run run{x, x};
        while (x < w && (row[x] >> 24) == 255) ++x;
        run.to = x;
        while (x < w && (row[x] >> 24) != 255) ++x;
        if (x < w) return false;  // covered in two runs: not a shape this is for
        runs[y] = run;
        if (run.to == run.from) continue;
        if (firstRow < 0) firstRow = y;
        else if (lastRow != y) return false;  // a gap between covered rows
        lastRow = y + 1;
    }
    if (firstRow < 0) return false;
    Run widest, common{0, w};
    for (int y = firstRow; y < lastRow; ++y) {
        if (runs[y].to - runs[y].from > widest.to - widest.from) widest = runs[y];
        common.from = std::max(common.from, runs[y].from);
        common.to = std::min(common.to, runs[y].to);
    }
    if (common.to <= common.from) return false;
    int wideFrom = -1, wideTo = -1;
    for (int y = firstRow; y < lastRow; ++y) {
        if (runs[y].from != widest.from || runs[y].to != widest.to) continue;
        if (wideFrom < 0) wideFrom = y;
        else if (wideTo != y) return false;
        wideTo = y + 1;
    }
    wide = {widest.from, wideFrom, widest.to - widest.from, wideTo - wideFrom};
    tall = {common.from, firstRow, common.to - common.from, lastRow - firstRow};
    return true;
}

void SdlCanvas::outlineShape(const rt::Look& look, const rt::Rect& r, rt::Color color, float alpha) {
    SDL_Color c = toSdl(color, alpha);
    if (c.a == 0) return;
    setDrawColor(renderer_, c);
    auto pts = outlineOf(look.shape, r);
    pts.push_back(pts.front());
    SDL_RenderDrawLinesF(renderer_, pts.data(), static_cast<int>(pts.size()));
}

void SdlCanvas::drawFrame(const rt::Clip& top) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawn_ = {};
    rt::drawTree(top, *this);
}

void SdlCanvas::drawLook(const rt::Look& look, rt::Point origin, float alpha) {
    if (alpha <= 0 || look.rect.empty()) return;
    rt::Rect r = look.rect.moved(origin.x, origin.y);
    if (look.shape != rt::Shape::None) {
        ++drawn_.shapes;
        fillShape(look, r, look.fill, alpha);
        if (look.outline) outlineShape(look, r, look.outline, alpha);
    }
    const bool pictured = !look.picture.empty() || !look.badge.empty();
    if (pictured && drawsPictures()) {
        const rt::Rect area = rt::pictureArea(look).moved(origin.x, origin.y);
        for (const rt::Glyph& g : look.picture) drawGlyph(g.emoji, rt::glyphRect(g, area), alpha);
        if (!look.badge.empty()) drawGlyph(look.badge, rt::badgeRect(area), alpha);
    }
    // A card that the screen's edge cuts (an object only partly in view) shows no cut
    // words: its caption reads whole in the view that shows it whole.
    if (look.label.empty() || r.x < -0.5f || r.right() > rt::kScreenWidth + 0.5f) return;
    // Without a picture the caption area is the whole shape.
    const rt::Rect at = rt::captionArea(look).moved(origin.x, origin.y);
    const CachedTexture* t = caption(look);
    if (!t) return;
    SDL_SetTextureAlphaMod(t->texture, toSdl(look.labelColor, alpha).a);
    SDL_FRect dst{at.x + (at.w - static_cast<float>(t->w)) / 2, at.y + (at.h - static_cast<float>(t->h)) / 2,
                  static_cast<float>(t->w), static_cast<float>(t->h)};
    // The strip holds the caption's own lines; one that wraps at the card's width as well
    // rises into the picture's foot rather than hanging below the card.
    if (pictured && dst.y + dst.h > at.bottom()) dst.y = std::max(r.y, at.bottom() - dst.h);
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
    ++drawn_.labels;
}

const CachedTexture* SdlCanvas::caption(const rt::Look& look) {
    return text(look.label, look.fontSize, look.labelColor, std::max(16, static_cast<int>(look.rect.w) - 8));
}

void SdlCanvas::prepare(const rt::Look& look) {
    if (look.rect.empty()) return;
    // Where a look is drawn changes neither its glyphs' sizes nor its caption: made at
    // the origin, they are what a draw anywhere would make.
    if (drawsPictures() && (!look.picture.empty() || !look.badge.empty())) {
        const rt::Rect area = rt::pictureArea(look);
        for (const rt::Glyph& g : look.picture) sizedGlyph(g.emoji, rt::glyphRect(g, area));
        if (!look.badge.empty()) sizedGlyph(look.badge, rt::badgeRect(area));
    }
    if (!look.label.empty()) caption(look);
}

void SdlCanvas::prepareShape(const rt::Look& look, rt::Point origin) {
    if (look.shape == rt::Shape::None || look.shape == rt::Shape::Rect || !targets_ || direct_) return;
    if ((look.fill & 0xff) == 0 || look.rect.empty()) return;
    ShapeSpot at;
    CachedShape* t = cachedShape(look.shape, look.rect.moved(origin.x, origin.y), look.fill, at);
    // A see-through fill is copied from the whole shape.
    if (t && (look.fill & 0xff) != 0xff && !t->texture) makeWhole(*t, at.frame, toSdl(look.fill | 0xff, 1));
}

}  // namespace platform::desktop
