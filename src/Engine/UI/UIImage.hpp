#pragma once
// A UI image: a rectangle of plain colour or a sprite texture stretched over
// the rectangle, tinted by `color`. A filled image shows only fillAmount (0..1)
// of itself: a horizontal fill from the left (fillOrigin 0) or the right (1),
// a vertical fill from the bottom (0) or the top (1), or a radial sweep around
// the centre starting at the top, clockwise.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/UI/Graphic.hpp"
#include "Engine/UI/UIRect.hpp"

namespace Engine {

class Texture;

class UIImage : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::string sprite;  // image under assets/ ("ui/button.png"), loaded when created; empty: plain colour
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1.0f;

  const std::shared_ptr<Texture>& Sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Texture> texture) { _sprite = std::move(texture); }
  // Shows the image under assets/ named `path` (loaded once by the renderer;
  // nothing shows without one); empty: plain colour.
  void LoadSprite(std::string path);

  // The share shown, clamped to [0, 1] (1 for simple images).
  float VisibleAmount() const;
  // The part of `local` a horizontal or vertical fill shows (all of it otherwise).
  UIRect FilledRect(const UIRect& local) const;
  // The part of `local` a radial fill shows, as a fan: the centre, then points
  // on the edge clockwise from the top. Empty when nothing shows.
  std::vector<glm::vec2> RadialFan(const UIRect& local) const;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Draw(RenderTarget& target, float groupAlpha) override;

 private:
  void DrawRect(RenderTarget& target, const UIRect& local, Color color) const;
  void DrawRadial(RenderTarget& target, const UIRect& local, Color color) const;

  std::shared_ptr<Texture> _sprite;
};

template <typename E>
struct EnumNames;
template <>
struct EnumNames<UIImage::Type> {
  static constexpr std::string_view names[] = {"Simple", "Filled"};
};
template <>
struct EnumNames<UIImage::FillMethod> {
  static constexpr std::string_view names[] = {"Horizontal", "Vertical", "Radial360"};
};

}  // namespace Engine
