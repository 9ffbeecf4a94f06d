/*
 * Finds the colour emoji font file, opens it through SDL_ttf and answers whether a string comes
 * out as one visible glyph. The constructor throws nothing of its own on failure: it leaves a null
 * font and a message, and the later calls then return null or false. The check for a glyph decodes
 * the string, asks the font for each code point, then renders the string and measures the picture,
 * so it costs a full rendering per call.
 */
#include "platform/desktop/emoji_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace platform::desktop {

namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kEmojiPresentation = 0xFE0F;

// The code points of a UTF-8 string; none for bad UTF-8 (overlong forms, surrogates,
// stray or missing continuation bytes).
std::optional<std::vector<char32_t>> codePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int more = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        if (more < 0) return std::nullopt;
        char32_t c = more == 0 ? b : more == 1 ? (b & 0x1F) : more == 2 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k <= more; ++k) {
            if (i + static_cast<std::size_t>(k) >= s.size()) return std::nullopt;
            const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((n & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (n & 0x3F);
        }
        // The least code point that needs each length, indexed by the count of continuation bytes.
        // The bytes C0 80 decode to 0, which is below 0x80 for a two-byte form, so they are
        // refused as overlong; C3 A9 gives (3 << 6) | 0x29 = 0xE9 and passes.
        constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (c < kLeast[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out.push_back(c);
        i += static_cast<std::size_t>(more) + 1;
    }
    return out;
}

}  // namespace

std::filesystem::path findEmojiFont(const std::filesystem::path& programDir) {
    // A variable set to an empty string counts as not set, so the search goes on without a
    // message.
    if (const char* named = std::getenv("HOLLOWMERE_EMOJI_FONT"); named && *named) {
        if (std::filesystem::exists(named)) return named;
        std::fprintf(stderr, "hollowmere: HOLLOWMERE_EMOJI_FONT names %s, which is not there; looking elsewhere\n",
                     named);
    }
    std::filesystem::path beside = programDir / "assets" / "emoji-font.ttf";
    if (std::filesystem::exists(beside)) return beside;
    return kSystemEmojiFont;
}

EmojiFont::EmojiFont(const std::filesystem::path& file) : file_(file) {
    if (file.empty()) {
        error_ = "no emoji font given";
        return;
    }
    if (!std::filesystem::exists(file)) {
        error_ = "no emoji font at " + file.string();
        return;
    }
    if (TTF_Init() != 0) {
        error_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return;
    }
    // Set only after TTF_Init() succeeded, since SDL_ttf counts its starts and each needs one
    // TTF_Quit(). It stays set when the font then fails to load, so the destructor still gives
    // that start back.
    ttf_ = true;
    font_ = TTF_OpenFont(file.c_str(), kSize);
    if (!font_) error_ = "cannot load the emoji font " + file.string() + ": " + TTF_GetError();
}

EmojiFont::~EmojiFont() {
    // The font has to be closed while SDL_ttf is still running, hence before TTF_Quit().
    if (font_) TTF_CloseFont(font_);
    if (ttf_) TTF_Quit();
}

SDL_Surface* EmojiFont::render(const std::string& utf8) const {
    if (!font_ || utf8.empty()) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    // Callers read the pixels as 32-bit ARGB, so any other format is converted. The first surface
    // is freed whether or not the conversion worked, which leaves the caller one surface or null.
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return converted;
}

bool EmojiFont::provides(std::string_view utf8) const {
    if (!font_) return false;
    const auto points = codePoints(utf8);
    if (!points) return false;
    // A glyph the font lacks is drawn as its empty box, as wide as any other glyph: that
    // each code point is there is asked of the font itself.
    int widest = 0;
    for (char32_t c : *points) {
        if (c == kJoiner || c == kEmojiPresentation) continue;
        if (TTF_GlyphIsProvided32(font_, static_cast<Uint32>(c)) == 0) return false;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) == 0)
            widest = std::max(widest, advance);
    }
    if (widest <= 0) return false;  // nothing but joiners and selectors
    // A sequence the font does not join comes out as its parts side by side.
    SDL_Surface* s = render(std::string(utf8));
    if (!s) return false;
    // Half a glyph of slack over the widest single advance: with an advance of 100 the limit is
    // 150, so a joined glyph of 110 passes and two parts side by side, about 200, do not.
    bool one = s->w <= widest * 3 / 2;
    bool visible = false;
    if (one && SDL_LockSurface(s) == 0) {
        for (int y = 0; y < s->h && !visible; ++y) {
            // Rows are stepped by the pitch, in bytes, because a surface's rows may be padded
            // beyond its width.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * s->pitch);
            visible = std::any_of(row, row + s->w, [](std::uint32_t p) { return (p >> 24) != 0; });
        }
        SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(s);
    return one && visible;
}

}  // namespace platform::desktop
