#pragma once
// RGBA8 pixels in memory, rows top first: screenshots and read-backs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Color.hpp"

namespace Engine {

struct Image {
  // The longest side an image file may have: every pixel count and byte
  // offset of the largest image then fits in an int.
  static constexpr int kMaxFileSide = 8192;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  // The pixel at column x, row y counted from the top; transparent black outside.
  Color At(int x, int y) const;
  // Writes a PNG; false (and a warning) when it cannot.
  bool SavePng(const std::string& path) const;
  static std::optional<Image> LoadPng(const std::string& path);

  // Why an image of that size may not be loaded, or empty when it may.
  static std::string SizeError(long long width, long long height);
  // The same for a file, judged by a PNG's header before any pixel is decoded
  // (other formats are judged once decoded, by SizeError).
  static std::string FileSizeError(const std::string& path);
};

}  // namespace Engine
