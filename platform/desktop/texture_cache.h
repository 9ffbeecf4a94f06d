#pragma once
// Textures made once and drawn many times (captions, shapes), most recently used first;
// the oldest are dropped past a count or a number of pixels.

#include <cstddef>
#include <list>
#include <map>
#include <utility>

struct SDL_Texture;

namespace platform::desktop {

/// SDL_DestroyTexture, kept out of this header as SDL itself is.
void destroyTexture(SDL_Texture* texture);

struct CachedTexture {
    SDL_Texture* texture{nullptr};
    int w{0};
    int h{0};
};

inline void destroyEntry(CachedTexture& t) { destroyTexture(t.texture); }

/// `Entry`: a CachedTexture, or a struct with its `w` and `h` (or the `pixels()` it keeps)
/// and a `destroyEntry` overload that frees what it holds.
template <class Key, class Entry = CachedTexture>
class TextureCache {
public:
    TextureCache(std::size_t maxCount, std::size_t maxPixels) : maxCount_(maxCount), maxPixels_(maxPixels) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture made for `key`, now the most recently used; null when there is none.
    Entry* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->second;
    }

    /// Keeps `texture` (owned from now on) for `key`, which is not cached yet.
    Entry* add(const Key& key, Entry texture) {
        entries_.emplace_front(key, texture);
        index_[key] = entries_.begin();
        // What it costs is counted once, as it is when kept: dropping it gives back the same.
        const std::size_t cost = pixelsOf(texture);
        costs_[key] = cost;
        pixels_ += cost;
        // The newest entry stays even when it alone is over the budget.
        while (entries_.size() > 1 && (entries_.size() > maxCount_ || pixels_ > maxPixels_)) dropOldest();
        return &entries_.front().second;
    }

    void clear() {
        while (!entries_.empty()) dropOldest();
    }

    [[nodiscard]] std::size_t size() const { return entries_.size(); }

private:
    // What an entry keeps, in pixels: its own count where it keeps less than its box.
    static std::size_t pixelsOf(const Entry& t) {
        if constexpr (requires { t.pixels(); })
            return t.pixels();
        else
            return static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h);
    }
    void dropOldest() {
        auto& [key, t] = entries_.back();
        pixels_ -= costs_[key];
        costs_.erase(key);
        destroyEntry(t);
        index_.erase(key);
        entries_.pop_back();
    }

    std::size_t maxCount_;
    std::size_t maxPixels_;
    std::size_t pixels_{0};
    std::list<std::pair<Key, Entry>> entries_;
    std::map<Key, typename std::list<std::pair<Key, Entry>>::iterator> index_;
    std::map<Key, std::size_t> costs_;
};

}  // namespace platform::desktop
