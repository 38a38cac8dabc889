/*
 * Plays a list of items as one sequence and keeps it in _sequence, which both ways share, so a new
 * start can stop the previous one. The returned tween lets the caller attach its completion step.
 */
#include "Tessel/UI/MenuSystem/MenuAnimation.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Modules/AnimationSystem/PlayTogether.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::MenuSystem::MenuAnimation, "Tessel.UI.MenuSystem.MenuAnimation", 0)

namespace Tessel::UI::MenuSystem {

void MenuAnimation::Describe(Engine::Fields& fields) {
  fields.Field("openAnimation", openAnimation);
  fields.Field("closeAnimation", closeAnimation);
}

Engine::Tween MenuAnimation::Play(const std::vector<Item>& items, bool forwards) {
  _sequence.Kill();
  _sequence = Modules::AnimationSystem::PlayTogether(items, forwards, true);
  return _sequence;
}

}  // namespace Tessel::UI::MenuSystem
