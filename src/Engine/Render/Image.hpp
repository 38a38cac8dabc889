#pragma once
// RGBA8 pixels in memory, rows top first: screenshots and read-backs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Color.hpp"

namespace Engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  // The pixel at column x, row y counted from the top; transparent black outside.
  Color At(int x, int y) const;
  // Writes a PNG; false (and a warning) when it cannot.
  bool SavePng(const std::string& path) const;
  // Nothing for a file that cannot be read or is too large (ImageFileSize.hpp).
  static std::optional<Image> LoadPng(const std::string& path);
};

}  // namespace Engine
