#include "platform/desktop/canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace platform::desktop {

namespace {

constexpr std::size_t kTextCacheSize = 256;
constexpr float kPi = 3.14159265f;

SDL_Color toSdl(rt::Color c, float alpha) {
    auto a = static_cast<Uint8>(std::clamp(static_cast<float>(c & 0xff) * alpha, 0.0f, 255.0f));
    return SDL_Color{static_cast<Uint8>(c >> 24), static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), a};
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

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const std::filesystem::path& font)
    : renderer_(renderer), fontFile_(font) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [size, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttf_) TTF_Quit();
}

TTF_Font* SdlCanvas::font(int size) {
    size = std::clamp(size, 6, 160);
    if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
    TTF_Font* f = fontFile_.empty() ? nullptr : TTF_OpenFont(fontFile_.c_str(), size);
    if (f) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    fonts_[size] = f;
    return f;
}

const SdlCanvas::Text* SdlCanvas::text(const std::string& label, int size, rt::Color color, int wrap) {
    TextKey key{label, size, color, wrap};
    if (auto it = textIndex_.find(key); it != textIndex_.end()) {
        texts_.splice(texts_.begin(), texts_, it->second);
        return &it->second->second;
    }
    TTF_Font* f = ttf_ ? font(size) : nullptr;
    if (!f) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, label.c_str(), toSdl(color | 0xff, 1), static_cast<Uint32>(wrap));
    if (!s) return nullptr;
    Text t{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
    SDL_FreeSurface(s);
    if (!t.texture) return nullptr;
    texts_.emplace_front(key, t);
    textIndex_[key] = texts_.begin();
    while (texts_.size() > kTextCacheSize) {
        SDL_DestroyTexture(texts_.back().second.texture);
        textIndex_.erase(texts_.back().first);
        texts_.pop_back();
    }
    return &texts_.front().second;
}

void SdlCanvas::fillShape(const rt::Look& look, const rt::Rect& r, rt::Color color, float alpha) {
    SDL_Color c = toSdl(color, alpha);
    if (c.a == 0) return;
    if (look.shape == rt::Shape::Rect) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_FRect fr{r.x, r.y, r.w, r.h};
        SDL_RenderFillRectF(renderer_, &fr);
        return;
    }
    // A fan of triangles from the centre over the outline.
    auto pts = outlineOf(look.shape, r);
    std::vector<SDL_Vertex> verts;
    SDL_Vertex centre{{r.x + r.w / 2, r.y + r.h / 2}, c, {0, 0}};
    for (std::size_t i = 0; i < pts.size(); ++i) {
        verts.push_back(centre);
        verts.push_back({pts[i], c, {0, 0}});
        verts.push_back({pts[(i + 1) % pts.size()], c, {0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

void SdlCanvas::outlineShape(const rt::Look& look, const rt::Rect& r, rt::Color color, float alpha) {
    SDL_Color c = toSdl(color, alpha);
    if (c.a == 0) return;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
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
    if (look.label.empty()) return;
    int wrap = std::max(16, static_cast<int>(r.w) - 8);
    const Text* t = text(look.label, look.fontSize, look.labelColor, wrap);
    if (!t) return;
    SDL_SetTextureAlphaMod(t->texture, toSdl(look.labelColor, alpha).a);
    SDL_FRect dst{r.x + (r.w - static_cast<float>(t->w)) / 2, r.y + (r.h - static_cast<float>(t->h)) / 2,
                  static_cast<float>(t->w), static_cast<float>(t->h)};
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
    ++drawn_.labels;
}

}  // namespace platform::desktop
