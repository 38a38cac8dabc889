#pragma once
// An RGBA8 picture in memory, row 0 at the top. Alpha lives in a plane of its
// own (one byte a pixel) beside the colour (R, G, B a pixel): a cut touches
// only alpha, a quarter of the bytes, and the texture upload interleaves the
// two for the rectangle it sends. The picture keeps the number of opaque
// pixels (alpha >= 128); every writer that changes alpha through Alpha() must
// keep that count right (the stamp does, see PixelStamp).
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

  // Index of pixel (x, y) in both planes; the modified-pixel lists use it.
  int IndexOf(int x, int y) const { return y * _width + x; }
  std::uint8_t* Alpha() { return _alpha.data(); }
  const std::uint8_t* Alpha() const { return _alpha.data(); }
  std::uint8_t* Rgb() { return _rgb.data(); }  // three bytes a pixel
  const std::uint8_t* Rgb() const { return _rgb.data(); }
  std::uint8_t AlphaAt(int x, int y) const { return _alpha[IndexOf(x, y)]; }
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
  std::vector<std::uint8_t> _rgb;
  std::vector<std::uint8_t> _alpha;
};

}  // namespace Engine
