#pragma once
// An RGBA8 picture in memory, row 0 at the top, four bytes per pixel in the
// order R, G, B, A. It keeps the number of opaque pixels (alpha >= 128); every
// writer that changes alpha through Pixels() must keep that count right (the
// stamp does, see PixelStamp).
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Color.hpp"

namespace Engine {

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open: [x0, x1) x [y0, y1)
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  void Include(const PixelRect& other);
};

class PixelPicture {
 public:
  static constexpr std::uint8_t OpaqueAlpha = 128;

  PixelPicture() = default;
  PixelPicture(int width, int height, Color fill = Color::Clear());
  // Reads a PNG (any format SDL2_image knows) and converts it to RGBA8.
  // Returns false, leaving the picture empty, when the file cannot be read.
  bool LoadPng(const std::string& path, std::string* error = nullptr);

  int Width() const { return _width; }
  int Height() const { return _height; }
  int PixelCount() const { return _width * _height; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

  std::uint8_t* Pixels() { return _pixels.data(); }
  const std::uint8_t* Pixels() const { return _pixels.data(); }
  std::uint8_t* PixelAt(int x, int y) { return _pixels.data() + 4 * (y * _width + x); }
  const std::uint8_t* PixelAt(int x, int y) const { return _pixels.data() + 4 * (y * _width + x); }
  std::uint8_t AlphaAt(int x, int y) const { return PixelAt(x, y)[3]; }
  void SetPixel(int x, int y, Color colour);

  int OpaqueCount() const { return _opaqueCount; }
  void AddOpaque(int delta) { _opaqueCount += delta; }
  // Counts every pixel again (the stamp keeps the count without this).
  int RecountOpaque() const;

 private:
  int _width = 0;
  int _height = 0;
  int _opaqueCount = 0;
  std::vector<std::uint8_t> _pixels;
};

}  // namespace Engine
