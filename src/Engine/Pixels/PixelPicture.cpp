#include "Engine/Pixels/PixelPicture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Engine {

void PixelRect::Include(const PixelRect& other) {
  if (other.Empty()) return;
  if (Empty()) {
    *this = other;
    return;
  }
  x0 = std::min(x0, other.x0);
  y0 = std::min(y0, other.y0);
  x1 = std::max(x1, other.x1);
  y1 = std::max(y1, other.y1);
}

PixelPicture::PixelPicture(int width, int height, Color fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(4 * static_cast<std::size_t>(PixelCount())) {
  const std::uint8_t rgba[4] = {fill.R8(), fill.G8(), fill.B8(), fill.A8()};
  for (std::size_t i = 0; i < _pixels.size(); i += 4) std::memcpy(&_pixels[i], rgba, 4);
  _opaqueCount = RecountOpaque();
}

bool PixelPicture::LoadPng(const std::string& path, std::string* error) {
  *this = PixelPicture();
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!loaded) {
    if (error) *error = IMG_GetError();
    return false;
  }
  // RGBA32 is the byte order R, G, B, A on every machine.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return false;
  }
  PixelPicture picture(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(picture.PixelAt(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                4 * static_cast<std::size_t>(rgba->w));
  picture._opaqueCount = picture.RecountOpaque();
  *this = std::move(picture);
  return true;
}

void PixelPicture::SetPixel(int x, int y, Color colour) {
  std::uint8_t* p = PixelAt(x, y);
  _opaqueCount += (colour.A8() >= OpaqueAlpha) - (p[3] >= OpaqueAlpha);
  p[0] = colour.R8();
  p[1] = colour.G8();
  p[2] = colour.B8();
  p[3] = colour.A8();
}

int PixelPicture::RecountOpaque() const {
  int count = 0;
  for (std::size_t i = 3; i < _pixels.size(); i += 4) count += _pixels[i] >= OpaqueAlpha;
  return count;
}

}  // namespace Engine
