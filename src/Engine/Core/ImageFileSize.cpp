/*
 * Checks image dimensions against kMaxImageSide, given directly or read from the start of a PNG; a
 * side of exactly 8192 passes.
 */
#include "Engine/Core/ImageFileSize.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Engine {

std::string ImageSizeError(long long width, long long height) {
  if (width <= kMaxImageSide && height <= kMaxImageSide) return {};
  return "the image is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
         std::to_string(kMaxImageSide) + " on a side";
}

std::string ImageFileSizeError(const std::string& path) {
  // A PNG starts with its 8-byte signature and then the IHDR chunk: length, "IHDR", width, height.
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Covers the signature (bytes 0 to 7), chunk length (8 to 11), chunk name (12 to 15), width (16
  // to 19) and height (20 to 23).
  unsigned char head[24] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {};
  if (!std::equal(std::begin(kSignature), std::end(kSignature), head) || std::memcmp(head + 12, "IHDR", 4) != 0)
    return {};
  // The bytes 00 00 20 01 give 8193. Each is widened to unsigned first, as a high byte shifted by
  // 24 would overflow an int.
  auto bigEndian = [&](int at) {
    return (std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) | (std::uint32_t(head[at + 2]) << 8) |
           std::uint32_t(head[at + 3]);
  };
  return ImageSizeError(bigEndian(16), bigEndian(20));
}

}  // namespace Engine
