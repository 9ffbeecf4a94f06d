#include "platform/desktop/renderer.h"

#include <SDL.h>

#include <cstdio>

namespace platform::desktop {

namespace {

int driverIndex(const char* name) {
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcasecmp(info.name, name) == 0) return i;
    }
    return -1;
}

// SDL's software renderer draws into the window's own pixels; by default SDL may show
// those through an OpenGL texture, which on a machine without a GPU costs more than
// the drawing. Left to the user when set in the environment.
SDL_Renderer* openSoftware(SDL_Window* window, int index) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, index, SDL_RENDERER_SOFTWARE);
}

}  // namespace

SDL_Renderer* openRenderer(SDL_Window* window) {
    const Uint32 vsync = SDL_RENDERER_PRESENTVSYNC;
    // SDL reads its hints from the environment: SDL_RENDER_DRIVER is SDL's own choice.
    if (const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER); wanted && *wanted) {
        int index = driverIndex(wanted);
        SDL_Renderer* r = index < 0                                  ? nullptr
                          : SDL_strcasecmp(wanted, "software") == 0 ? openSoftware(window, index)
                                                                     : SDL_CreateRenderer(window, index, vsync);
        if (r) return r;
        std::fprintf(stderr, "hollowmere: the renderer '%s' named by SDL_RENDER_DRIVER %s; using another\n", wanted,
                     index < 0 ? "does not exist" : "cannot start");
    }
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync)) return r;
    return openSoftware(window, -1);
}

std::string rendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
    return info.name;
}

}  // namespace platform::desktop
