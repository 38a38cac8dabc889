#pragma once
// Punches the local position or scale of an object: it swings out by punch and
// oscillates back to its rest value within duration (vibrato swings, the
// elasticity of each swing back; see Tweens::PunchScale).
//
// Played again while its last punch still swings, the effect first finishes
// that punch (the target is back at rest), so repeated hits never leave the
// target displaced.
#include <glm/vec3.hpp>
#include <string_view>

#include "Engine/Feedback/FeedbackEffect.hpp"
#include "Engine/Tween/Tween.hpp"

namespace Engine {

enum class PunchProperty { Position, Scale };

template <typename E>
struct EnumNames;
template <>
struct EnumNames<PunchProperty> {
  static constexpr std::string_view names[] = {"Position", "Scale"};
};

class PunchFeedback : public FeedbackEffect {
 public:
  Ref<Engine::GameObject> target;  // empty: the effect's own object
  PunchProperty property = PunchProperty::Scale;
  glm::vec3 punch{0.2f, 0.2f, 0.2f};
  float duration = 0.2f;
  int vibrato = 10;
  float elasticity = 1.0f;

  Engine::GameObject& Target() const { return TargetOr(target); }
  void Perform(bool unscaledTime) override;
  void Describe(Fields& fields) override;

 private:
  Tween _punch;  // the last punch this effect started
};

}  // namespace Engine
