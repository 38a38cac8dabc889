/*
 * Holds a picture as four separate byte planes and converts at its borders: LoadPng splits decoded
 * rows into planes, and CopyRgba joins them again for one rectangle. Pixel access goes through
 * IndexOf, which gives the same offset in each plane. The opaque count is state that must follow
 * alpha: code that fills the planes in bulk recounts afterwards, while SetPixel corrects the count
 * by the one pixel it replaces.
 */
#include "Engine/Pixels/PixelPicture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace Engine {

namespace {

// The picture's planes back to R, G, B, A bytes. The loop is left to the
// compiler, which vectorises it well once shuffles of bytes are at hand: the
// clone for processors with AVX2 runs several times faster.
__attribute__((target_clones("avx2", "default"))) void InterleaveRow(const std::uint8_t* red, const std::uint8_t* green,
                                                                      const std::uint8_t* blue,
                                                                      const std::uint8_t* alpha, int count,
                                                                      std::uint8_t* out) {
  for (int x = 0; x < count; ++x) {
    out[4 * x] = red[x];
    out[4 * x + 1] = green[x];
    out[4 * x + 2] = blue[x];
    out[4 * x + 3] = alpha[x];
  }
}

}  // namespace

void PixelRect::Include(const PixelRect& other) {
  // Empty rectangles are kept out of the min and max below, because their corners would still
  // count: {0, 0, 0, 0} joined with {5, 5, 6, 6} would give {0, 0, 6, 6}.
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

// Negative sides become 0. The size of _planes is computed from _width and _height, so those two
// must stay declared before it.
PixelPicture::PixelPicture(int width, int height, Color fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _planes(4 * static_cast<std::size_t>(PixelCount())) {
  const std::uint8_t bytes[4] = {fill.R8(), fill.G8(), fill.B8(), fill.A8()};
  for (int channel = 0; channel < 4; ++channel)
    std::fill_n(Plane(channel), PixelCount(), bytes[channel]);
  _opaqueCount = RecountOpaque();
}

// The old pixels are dropped first and the new ones gathered in a local picture, so a failed load
// leaves this one empty, not half filled.
bool PixelPicture::LoadPng(const std::string& path, std::string* error) {
  *this = PixelPicture();
  if (std::string tooLarge = ImageFileSizeError(path); !tooLarge.empty()) {
    if (error) *error = tooLarge;
    return false;
  }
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
  if (std::string tooLarge = ImageSizeError(rgba->w, rgba->h); !tooLarge.empty()) {
    if (error) *error = tooLarge;
    return false;
  }
  PixelPicture picture(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are found by pitch, since SDL may pad them beyond 4 * w bytes.
    const std::uint8_t* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x)
      for (int channel = 0; channel < 4; ++channel) picture.Plane(channel)[picture.IndexOf(x, y)] = row[4 * x + channel];
  }
  // The loop wrote alpha behind the count's back, so it is taken afresh.
  picture._opaqueCount = picture.RecountOpaque();
  *this = std::move(picture);
  return true;
}

Color PixelPicture::ColorAt(int x, int y) const {
  const int i = IndexOf(x, y);
  return Color::FromBytes(Plane(0)[i], Plane(1)[i], Plane(2)[i], Alpha()[i]);
}

void PixelPicture::SetPixel(int x, int y, Color colour) {
  const int i = IndexOf(x, y);
  // Must run before the new alpha is stored: going from 200 to 100 gives 0 - 1 = -1.
  _opaqueCount += (colour.A8() >= OpaqueAlpha) - (Alpha()[i] >= OpaqueAlpha);
  const std::uint8_t bytes[4] = {colour.R8(), colour.G8(), colour.B8(), colour.A8()};
  for (int channel = 0; channel < 4; ++channel) Plane(channel)[i] = bytes[channel];
}

void PixelPicture::CopyRgba(const PixelRect& rect, std::uint8_t* out, int pitch) const {
  // Nothing is clipped here: the caller passes a rectangle inside the picture. Its row y0 lands at
  // the start of out.
  for (int y = rect.y0; y < rect.y1; ++y) {
    const int first = IndexOf(rect.x0, y);
    InterleaveRow(Plane(0) + first, Plane(1) + first, Plane(2) + first, Alpha() + first, rect.x1 - rect.x0,
                  out + static_cast<std::ptrdiff_t>(y - rect.y0) * pitch);
  }
}

bool PixelPicture::operator==(const PixelPicture& other) const {
  // The opaque count follows from alpha, so it needs no comparing.
  return _width == other._width && _height == other._height && _planes == other._planes;
}

int PixelPicture::RecountOpaque() const {
  return static_cast<int>(
      std::count_if(Alpha(), Alpha() + PixelCount(), [](std::uint8_t a) { return a >= OpaqueAlpha; }));
}

}  // namespace Engine
