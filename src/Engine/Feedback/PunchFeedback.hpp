#pragma once
// Punches the local position or scale of an object: it swings out by punch and
// oscillates back to its rest value within duration (vibrato swings, the
// elasticity of each swing back).
#include <glm/vec3.hpp>
#include <string_view>

#include "Engine/Feedback/HookedFeedback.hpp"

namespace Engine {

enum class PunchProperty { Position, Scale };

template <typename E>
struct EnumNames;
template <>
struct EnumNames<PunchProperty> {
  static constexpr std::string_view names[] = {"Position", "Scale"};
};

class PunchFeedback : public HookedFeedback<PunchFeedback> {
 public:
  Ref<Engine::GameObject> target;  // empty: the effect's own object
  PunchProperty property = PunchProperty::Scale;
  glm::vec3 punch{0.2f, 0.2f, 0.2f};
  float duration = 0.2f;
  int vibrato = 10;
  float elasticity = 1.0f;

  Engine::GameObject& Target() const { return TargetOr(target); }
  void Describe(Fields& fields) override;
};

}  // namespace Engine
