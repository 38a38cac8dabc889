#pragma once
// Base of the UI components that draw something in their object's rectangle
// (images, labels). A graphic with raycastTarget is what the pointer hits.
#include "Engine/Core/Color.hpp"
#include "Engine/Scene/Component.hpp"

namespace Engine {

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

  void Describe(Fields& fields) override;

 private:
  Color _stateTint = Color::White();
};

}  // namespace Engine
