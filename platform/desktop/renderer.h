#pragma once
// Which SDL renderer draws the game.

#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace platform::desktop {

/// The renderer for `window`: the driver named by SDL_RENDER_DRIVER when that is set
/// (e.g. "software", "opengl"), else an accelerated one with vsync, else SDL's software
/// renderer. A named driver that cannot start is said once on stderr and the usual
/// choice follows. Null when none starts (SDL_GetError() says why).
SDL_Renderer* openRenderer(SDL_Window* window);

/// SDL's name for the renderer ("software", "opengl", ...), or "" when it has none.
std::string rendererName(SDL_Renderer* renderer);

}  // namespace platform::desktop
