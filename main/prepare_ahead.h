#pragma once
// What the game makes ahead while the splash shows: the glyphs and captions of every look
// of its classes and of the album's pictures, and the shapes of every screen where they
// are drawn: each stage's scene in each of its views, and each item in each slot of the
// bar. Shared by the game and the draw benchmark, so that the benchmark measures the
// first frames the game shows.

namespace rt {
class Registry;
}
namespace platform::desktop {
class LookPreparer;
}

namespace game {

void prepareAhead(platform::desktop::LookPreparer& ahead, const rt::Registry& registry);

}  // namespace game
