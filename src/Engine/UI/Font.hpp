#pragma once
// A TrueType font at one pixel size (SDL2_ttf). Fonts are shared: every Get of
// the same file and size while one is held returns that one. The last
// kKeptOpen fonts asked for stay open when nobody holds them, so a label
// stepping between a few sizes, or a menu shown again (the game's menus use
// about twenty sizes), does not read its font file again. Text is UTF-8.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/Color.hpp"
#include "Engine/Render/Image.hpp"

namespace Engine {

class Font {
 public:
  static constexpr std::size_t kKeptOpen = 32;

  // Null, with a warning, when the file cannot be opened as a font or the size is below 1.
  static std::shared_ptr<Font> Get(const std::string& path, int pixelSize);
  // Whether a font of this file and size is open now (held, or kept open).
  static bool IsOpen(const std::string& path, int pixelSize);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int PixelSize() const { return _pixelSize; }
  int LineHeight() const;  // pixels from one line's top to the next one's
  int Width(std::string_view text) const;
  // Draws text with its top-left corner at (x, y) of the image (rows top
  // first), blended over what is there; what falls outside is dropped.
  void Draw(Image& image, int x, int y, std::string_view text, Color color) const;
  // Reads and keeps the glyphs of these characters, so text made of them later
  // is laid out and drawn without going back to the font file.
  void Prepare(std::string_view characters) const;

 private:
  struct Handle;
  Font(std::unique_ptr<Handle> handle, int pixelSize);
  static std::shared_ptr<Font> Open(const std::string& path, int pixelSize);
  static std::map<std::pair<std::string, int>, std::weak_ptr<Font>>& OpenFonts();
  static void KeepOpen(const std::shared_ptr<Font>& font);

  std::unique_ptr<Handle> _handle;
  int _pixelSize;
};

}  // namespace Engine
