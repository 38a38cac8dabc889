/*
 * Reads single pixels and converts between the in-memory RGBA bytes and PNG files through
 * SDL_image, reporting failure by return value.
 */
#include "Engine/Render/Image.hpp"

#include <SDL_image.h>

#include <cstring>

#include "Engine/Core/ImageFileSize.hpp"
#include "Engine/Core/Log.hpp"
#include "Engine/Render/SdlHandles.hpp"

namespace Engine {

Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  // Four bytes a pixel, row by row: in an image 4 wide, column 1 of row 2 starts at byte 36.
  const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool Image::SavePng(const std::string& path) const {
  if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * height * 4) {
    Debug::LogWarning("Cannot write an empty image to " + path);
    return false;
  }
  // The surface borrows the pixels without copying them, so rgba must outlive it; saving only
  // reads them, which is why the const_cast holds.
  Sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                                             32, width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    Debug::LogWarning("Cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

std::optional<Image> Image::LoadPng(const std::string& path) {
  if (!ImageFileSizeError(path).empty()) return std::nullopt;
  Sdl::SurfacePtr loaded(IMG_Load(path.c_str()));
  Sdl::SurfacePtr converted = loaded ? Sdl::ToRgba(loaded.get()) : nullptr;
  if (!converted || !ImageSizeError(converted->w, converted->h).empty()) return std::nullopt;
  Image image{converted->w, converted->h, std::vector<std::uint8_t>(std::size_t(converted->w) * converted->h * 4)};
  // Copied by row because a surface's pitch may exceed width * 4, while rgba has no padding
  // between rows.
  for (int row = 0; row < image.height; ++row)
    std::memcpy(&image.rgba[std::size_t(row) * image.width * 4],
                static_cast<const std::uint8_t*>(converted->pixels) + std::ptrdiff_t(row) * converted->pitch,
                std::size_t(image.width) * 4);
  return image;
}

}  // namespace Engine
