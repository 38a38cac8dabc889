/*
 * Opens fonts through SDL_ttf, shares them by path and pixel size, and measures text or blends it
 * into RGBA images. Get looks for a live font in the OpenFonts map, goes to Open on a miss, and
 * passes the result to KeepOpen, whose strong references outlast the callers'. Each open font owns
 * one TTF_Init count through its Handle.
 */
#include "Engine/UI/Font.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <utility>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/AssetFileCheck.hpp"

namespace Engine {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Straight-alpha "over" of one RGBA8 pixel onto another.
void BlendOver(std::uint8_t* dst, const std::uint8_t* src) {
  const float sa = src[3] / 255.0f, da = dst[3] / 255.0f;
  const float outA = sa + da * (1.0f - sa);
  // Both pixels are fully transparent here; leaving dst alone avoids dividing by zero below.
  // Otherwise half-opaque white (alpha 128) over opaque black gives outA 1 and channels of 128.
  if (outA <= 0.0f) return;
  for (int c = 0; c < 3; ++c)
    dst[c] = std::uint8_t((src[c] * sa + dst[c] * da * (1.0f - sa)) / outA + 0.5f);
  dst[3] = std::uint8_t(outA * 255.0f + 0.5f);
}

// The data check opens fonts as labels do.
const bool registered = AssetFileCheck::SetContentCheck(AssetFile::Font, [](const std::string& path) {
  if (TTF_Init() != 0) return std::string(TTF_GetError());
  TTF_Font* font = TTF_OpenFont(path.c_str(), 12);
  // The error text is copied before TTF_Quit, and the Init count is given back whether or not the
  // font opened.
  const std::string error = font ? std::string() : std::string(TTF_GetError());
  if (font) TTF_CloseFont(font);
  TTF_Quit();
  return error;
});

// Files that did not open as fonts: a label asks again at every layout, and
// the file is tried (and the warning written) once.
std::set<std::string>& UnreadableFonts() {
  static std::set<std::string> unreadable;
  return unreadable;
}

}  // namespace

// The library stays initialised while a font is open (TTF_Init counts its calls).
struct Font::Handle {
  TTF_Font* font = nullptr;
  explicit Handle(TTF_Font* f) : font(f) {}
  ~Handle() {
    // The font must close first: the Quit after it may drop the last count and shut the library
    // down.
    TTF_CloseFont(font);
    TTF_Quit();
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
};

std::map<std::pair<std::string, int>, std::weak_ptr<Font>>& Font::OpenFonts() {
  // Weak pointers, so the map keeps no font open; an expired entry stays until Get fills it again.
  static std::map<std::pair<std::string, int>, std::weak_ptr<Font>> open;
  return open;
}

bool Font::IsOpen(const std::string& path, int pixelSize) {
  const auto found = OpenFonts().find(std::pair(path, pixelSize));
  return found != OpenFonts().end() && !found->second.expired();
}

std::shared_ptr<Font> Font::Get(const std::string& path, int pixelSize) {
  // This adds an empty entry even if Open then fails, which IsOpen still reports as not open.
  std::weak_ptr<Font>& entry = OpenFonts()[std::pair(path, pixelSize)];
  std::shared_ptr<Font> font = entry.lock();
  if (!font) {
    font = Open(path, pixelSize);
    if (!font) return nullptr;
    entry = font;
  }
  KeepOpen(font);
  return font;
}

void Font::KeepOpen(const std::shared_ptr<Font>& font) {
  // The most recently used first.
  static std::deque<std::shared_ptr<Font>> recent;
  const auto found = std::find(recent.begin(), recent.end(), font);
  // In an empty deque begin() equals end(), so the second test stops a first font from being taken
  // for one already in front.
  if (found == recent.begin() && found != recent.end()) return;
  if (found != recent.end()) recent.erase(found);
  recent.push_front(font);
  // One push needs at most one pop. The font dropped closes only if nobody else holds it.
  if (recent.size() > kKeptOpen) recent.pop_back();
}

std::shared_ptr<Font> Font::Open(const std::string& path, int pixelSize) {
  if (pixelSize < 1) {
    Debug::LogWarning("Cannot use font size " + std::to_string(pixelSize) + " for " + path);
    return nullptr;
  }
  // From here each failing return must call TTF_Quit; on success the count passes to the Handle,
  // whose destructor releases it.
  if (TTF_Init() != 0) {
    Debug::LogWarning(std::string("Cannot start the font library: ") + TTF_GetError());
    return nullptr;
  }
  // Keyed by path alone, so a failure at one size refuses the file at every size.
  if (UnreadableFonts().count(path)) {
    TTF_Quit();
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    UnreadableFonts().insert(path);
    Debug::LogWarning("Cannot open font " + path + ": " + TTF_GetError());
    TTF_Quit();
    return nullptr;
  }
  return std::shared_ptr<Font>(new Font(std::make_unique<Handle>(font), pixelSize));
}

Font::Font(std::unique_ptr<Handle> handle, int pixelSize) : _handle(std::move(handle)), _pixelSize(pixelSize) {}
// Defined here because unique_ptr needs the complete Handle to delete it.
Font::~Font() = default;

int Font::LineHeight() const { return TTF_FontLineSkip(_handle->font); }

int Font::Width(std::string_view text) const {
  if (text.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(_handle->font, std::string(text).c_str(), &w, &h) != 0) return 0;
  return w;
}

void Font::Prepare(std::string_view characters) const {
  // The library keeps each glyph it has measured and drawn.
  const std::string text(characters);
  Width(text);
  SurfacePtr drawn(TTF_RenderUTF8_Blended(_handle->font, text.c_str(), SDL_Color{255, 255, 255, 255}));
}

void Font::Draw(Image& image, int x, int y, std::string_view text, Color color) const {
  if (text.empty()) return;
  const SDL_Color fg{color.R8(), color.G8(), color.B8(), color.A8()};
  SurfacePtr glyphs(TTF_RenderUTF8_Blended(_handle->font, std::string(text).c_str(), fg));
  // RGBA32 means R, G, B, A in byte order on any platform, as BlendOver expects. A failed render
  // or conversion leaves rgba null and draws nothing.
  SurfacePtr rgba(glyphs ? SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba) return;
  for (int row = 0; row < rgba->h; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= image.height) continue;
    // Rows are stepped by pitch, in bytes, which can be more than w * 4.
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(row) * rgba->pitch;
    for (int col = 0; col < rgba->w; ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= image.width) continue;
      BlendOver(&image.rgba[(std::size_t(ty) * image.width + tx) * 4], src + col * 4);
    }
  }
}

}  // namespace Engine
