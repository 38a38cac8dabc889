#pragma once
// Flashes the sprites of an object (and its children) in a colour that fades
// back to their own colours over duration.
#include "Engine/Core/Color.hpp"
#include "Engine/Feedback/HookedFeedback.hpp"

namespace Engine {

class ColorFlashFeedback : public HookedFeedback<ColorFlashFeedback> {
 public:
  Ref<Engine::GameObject> target;  // empty: the effect's own object
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  float duration = 0.1f;

  Engine::GameObject& Target() const { return TargetOr(target); }
  void Describe(Fields& fields) override;
};

}  // namespace Engine
