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
  std::vector<TextSpan> SpansOver(Color base) const;
  Shown WhatShows(float pixelsPerUnit) const;
  void Remake(const Shown& shown);

  std::string _text;
  std::string _fontFile;  // `font` found under assets/, empty for the project's font
  Shown _shown;
  std::shared_ptr<Font> _font;
  std::shared_ptr<Texture> _texture;
};

}  // namespace Engine
