#pragma once
// A text label. With richText on, <color=...> tags colour parts of the text
// (see RichText.hpp). fontSize is in canvas units; the font is the project's
// font (ProjectSettings::fontPath). Lines wrap at the rectangle's width and the
// block is placed in the rectangle by `alignment`.
#include <string>
#include <vector>

#include "Engine/UI/Graphic.hpp"
#include "Engine/UI/RichText.hpp"
#include "Engine/UI/UIAlignment.hpp"

namespace Engine {

class Label : public Graphic {
 public:
  float fontSize = 36.0f;
  UIAlignment alignment = UIAlignment::MiddleCenter;
  bool richText = true;

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  // The text split into coloured runs; untagged text has `color`.
  std::vector<TextSpan> Spans() const;

  void Describe(Fields& fields) override;

 private:
  std::string _text;
};

}  // namespace Engine
