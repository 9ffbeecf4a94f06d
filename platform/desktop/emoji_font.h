#pragma once
// The colour emoji font that draws the looks' pictures: opened once at its own size (its
// colour bitmaps are made for that size; the canvas scales what it renders), asked
// whether it has a real glyph for a string, and rendering one.

#include <filesystem>
#include <string>
#include <string_view>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform::desktop {

/// The Debian package that holds the font, named when it is missing.
inline constexpr const char* kEmojiFontPackage = "fonts-noto-color-emoji";
/// Where that package puts the font.
inline constexpr const char* kSystemEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

/// Where the game finds its emoji font: the file that HOLLOWMERE_EMOJI_FONT names, else
/// assets/emoji-font.ttf beside the program (copied there by the build), else the system's
/// (returned even when it is not there, so that a message can name it).
std::filesystem::path findEmojiFont(const std::filesystem::path& programDir);

class EmojiFont {
public:
    /// The font's own size: the one its colour bitmaps are drawn at.
    static constexpr int kSize = 109;

    /// Opens `file`; `loaded()` says whether that worked, `error()` why not.
    explicit EmojiFont(const std::filesystem::path& file);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    [[nodiscard]] bool loaded() const { return font_ != nullptr; }
    [[nodiscard]] const std::string& error() const { return error_; }
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

    /// True when `utf8` (one emoji, or a joined sequence of them) comes out as one real
    /// glyph: the font has every one of its code points (the joiner U+200D and the
    /// emoji presentation selector U+FE0F aside), a joined sequence is shaped into a
    /// single glyph rather than its parts side by side, and something visible is drawn.
    /// False for an empty string, a blank, a letter the font lacks (drawn as an empty
    /// box), two glyphs, bad UTF-8, or when the font is not loaded.
    [[nodiscard]] bool provides(std::string_view utf8) const;

    /// `utf8` rendered at the font's own size, in colour with its alpha (ARGB8888);
    /// owned by the caller. Null where it cannot be rendered.
    [[nodiscard]] SDL_Surface* render(const std::string& utf8) const;

private:
    TTF_Font* font_{nullptr};
    bool ttf_{false};
    std::filesystem::path file_;
    std::string error_;
};

}  // namespace platform::desktop
