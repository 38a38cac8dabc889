#pragma once
// An RGBA8 picture in memory, row 0 at the top, kept as four planes of one
// byte a pixel: red, green, blue and alpha. A cut touches only alpha, a
// quarter of the bytes; paint blends each plane as it lies, with no bytes to
// sort; the texture upload interleaves the four for the rectangle it sends.
// The picture keeps the number of opaque pixels (alpha >= 128); every writer
// that changes alpha through Alpha() must keep that count right (the stamp
// does, see PixelStamp).
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Color.hpp"
#include "Engine/Core/ImageFileSize.hpp"

namespace Engine {

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open: [x0, x1) x [y0, y1)
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  void Include(const PixelRect& other);
};

class PixelPicture {
 public:
  static constexpr std::uint8_t OpaqueAlpha = 128;
  static constexpr int kMaxSide = kMaxImageSide;  // of a picture file (ImageFileSize.hpp)

  PixelPicture() = default;
  PixelPicture(int width, int height, Color fill = Color::Clear());
  // Reads a PNG (any format SDL2_image knows) and converts it to RGBA8.
  // Returns false, leaving the picture empty, when the file cannot be read or
  // a side is longer than kMaxSide.
  bool LoadPng(const std::string& path, std::string* error = nullptr);

  int Width() const { return _width; }
  int Height() const { return _height; }
  int PixelCount() const { return _width * _height; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

  // Index of pixel (x, y) in every plane; the modified-pixel lists use it.
  int IndexOf(int x, int y) const { return y * _width + x; }
  static constexpr int AlphaPlane = 3;
  // Plane 0 red, 1 green, 2 blue, 3 alpha.
  std::uint8_t* Plane(int channel) { return _planes.data() + static_cast<std::size_t>(channel) * PixelCount(); }
  const std::uint8_t* Plane(int channel) const {
    return _planes.data() + static_cast<std::size_t>(channel) * PixelCount();
  }
  std::uint8_t* Alpha() { return Plane(AlphaPlane); }
  const std::uint8_t* Alpha() const { return Plane(AlphaPlane); }
  std::uint8_t AlphaAt(int x, int y) const { return Alpha()[IndexOf(x, y)]; }
  Color ColorAt(int x, int y) const;
  void SetPixel(int x, int y, Color colour);
  // Writes the rectangle as RGBA8 rows (R, G, B, A bytes), `pitch` bytes apart.
  void CopyRgba(const PixelRect& rect, std::uint8_t* out, int pitch) const;
  bool operator==(const PixelPicture& other) const;

  int OpaqueCount() const { return _opaqueCount; }
  void AddOpaque(int delta) { _opaqueCount += delta; }
  // Counts every pixel again (the stamp keeps the count without this).
  int RecountOpaque() const;

 private:
  int _width = 0;
  int _height = 0;
  int _opaqueCount = 0;
  std::vector<std::uint8_t> _planes;  // red, green, blue, alpha, PixelCount() bytes each
};

}  // namespace Engine
