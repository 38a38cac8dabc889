#pragma once
// Base of the UI components that draw something in their object's rectangle
// (images, labels). A graphic with raycastTarget is what the pointer hits.
// Its canvas draws it after the layout, when its object's world matrix maps
// the rectangle to screen pixels.
#include "Engine/Core/Color.hpp"
#include "Engine/Scene/Component.hpp"

namespace Engine {

class RenderTarget;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // A multiplier over `color` that selectables set for their state (normal,
  // highlighted, pressed, disabled); `color` itself stays the designer's.
  Color StateTint() const { return _stateTint; }
  void SetStateTint(Color tint) { _stateTint = tint; }
  // color x state tint, with the alpha of the UI groups above multiplied in.
  Color DrawColor(float groupAlpha) const;
  // Draws the graphic with the alpha of the UI groups above it.
  virtual void Draw(RenderTarget& target, float groupAlpha) = 0;

  void Describe(Fields& fields) override;

 private:
  Color _stateTint = Color::White();
};

}  // namespace Engine
