#pragma once
// The screens that hold something of the shell (the music stopped, the banner shown):
// each holder asks and lets go, and one taken off the stage without letting go (a
// screen change under its panel) lets go all the same, so what is held follows what
// the screen shows.

#include <algorithm>
#include <memory>
#include <vector>

#include "runtime/clip.h"

namespace shell {

class Holders {
public:
    void hold(const rt::Clip& holder) { holders_.push_back(holder.weak_from_this()); }
    void letGo(const rt::Clip& holder) {
        std::erase_if(holders_, [&](const auto& h) { return h.lock().get() == &holder; });
    }
    /// Forgets the holders no longer on the stage; how many there were.
    std::size_t dropGone() {
        return std::erase_if(holders_, [](const auto& h) {
            auto c = h.lock();
            return !c || !c->onStage();
        });
    }
    [[nodiscard]] bool empty() const { return holders_.empty(); }

private:
    std::vector<std::weak_ptr<const rt::Clip>> holders_;
};

}  // namespace shell
