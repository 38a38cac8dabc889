#pragma once
// The largest image the runtime loads, and a check of a file's size that reads
// no more than its header: every pixel count and byte offset of the largest
// image then fits in an int, and no reader asks for gigabytes.
#include <string>

namespace Engine {

constexpr int kMaxImageSide = 8192;

// Why an image of that size may not be loaded, or empty when it may.
std::string ImageSizeError(long long width, long long height);
// The same for a file, judged by a PNG's header before any pixel is decoded;
// other files (and unreadable ones) are empty here and judged once decoded.
std::string ImageFileSizeError(const std::string& path);

}  // namespace Engine
