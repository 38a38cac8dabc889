#pragma once
// Owners of SDL video resources (internal to Render; never in a public header).
#include <SDL.h>

#include <memory>

namespace Engine::Sdl {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Every texture and frame buffer of the renderer uses this layout.
constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_ARGB8888;

// A surface converted to RGBA8 bytes (null when conversion fails).
inline SurfacePtr ToRgba(SDL_Surface* surface) {
  return SurfacePtr(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace Engine::Sdl
