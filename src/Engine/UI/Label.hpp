#pragma once
// A text label. With richText on, <color=...> tags colour parts of the text
// (see RichText.hpp). fontSize is in canvas units; the font is the project's
// font (ProjectSettings::fontPath). Lines wrap at the rectangle's width and the
// block is placed in the rectangle by `alignment`. `font` names another font
// file under assets/ for this label (a display face for titles).
//
// The text is drawn into a texture at the size it shows on screen, made again
// only when the text, its colours, the font or that size changes. The alpha of
// `color` fades the whole label, tagged parts too, without making it again.
// While only the size on screen changes from frame to frame (a label popping
// or pulsing), the texture made before is drawn scaled; the text is drawn
// again, pixel-exact, once a size holds for two frames running. A label that
// steps back to the size it had before shows the texture it made then.
//
// Whatever the fields say, the texture stays within limits: the font is at
// most kMaxPixelSize pixels, the texture at most kMaxTextImageSide on a side
// (TextLayout.hpp: lines beyond it are not shown), the text shown at most
// kMaxTextLength bytes.
#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Graphic.hpp"
#include "Engine/UI/RichText.hpp"
#include "Engine/UI/UIAlignment.hpp"

namespace Engine {

class Font;
class Texture;

class Label : public Graphic {
 public:
  static constexpr float kMaxFontSize = 1000.0f;  // canvas units, as designer data may write it
  static constexpr int kMaxPixelSize = 512;
  static constexpr std::size_t kMaxTextLength = 16384;

  float fontSize = 36.0f;
  UIAlignment alignment = UIAlignment::MiddleCenter;
  bool richText = true;
  std::string font;  // a font file under assets/ ("fonts/Title.ttf"); empty: the project's font

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  // The text split into coloured runs; untagged text has `color`.
  std::vector<TextSpan> Spans() const { return SpansOver(color); }

  // The text drawn at `pixelsPerUnit` screen pixels per canvas unit, wrapped at
  // the rectangle's width; null when nothing shows (no text, no font).
  const std::shared_ptr<Texture>& TextTexture(float pixelsPerUnit);
  // The texture the label drew last (scaled while its size changes); null
  // before the first draw and when nothing shows.
  const std::shared_ptr<Texture>& DrawnTexture() const { return _made.texture; }

  // Opens the font at the size the label shows at on its screen canvas and
  // reads the glyphs of the printable ASCII characters, so a label first shown
  // in the middle of play (a popup's) does not read them from the font file then.
  void Prepare();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Draw(RenderTarget& target, float groupAlpha) override;

 private:
  struct Shown {
    std::string text;
    bool richText = true;
    Color opaqueColor;
    std::string fontPath;
    int pixelSize = 0;
    int wrapWidth = 0;
    UIAlignment alignment = UIAlignment::MiddleCenter;
    bool operator==(const Shown&) const = default;
  };
  // A texture of the text and what it shows; its size in canvas units is its
  // size in pixels over the pixelsPerUnit it was made at.
  struct Made {
    Shown shown;
    float pixelsPerUnit = 0.0f;
    std::shared_ptr<Texture> texture;
  };
  std::vector<TextSpan> SpansOver(Color base) const;
  Shown WhatShows(float pixelsPerUnit) const;
  // Readies _made for drawing at pixelsPerUnit and says at what pixels per unit
  // to draw it: its own while only the size on screen keeps changing and its
  // glyphs are of another size (drawn scaled), else pixelsPerUnit (drawn pixel
  // for pixel).
  float ReadyToDraw(float pixelsPerUnit);
  void Remake(const Shown& shown, float pixelsPerUnit);

  std::string _text;
  std::string _fontFile;  // `font` found under assets/, empty for the project's font
  Made _made;
  Made _before;  // the texture made before _made, kept for a label stepping back and forth
  Shown _asked;  // what the last draw asked for
  std::shared_ptr<Font> _font;
};

}  // namespace Engine
