/*
 * Folds the enabled groups on the path from the root to an object into one state. Combine does the
 * step for a single object, so a walk down the tree can carry the state along, while StateOf
 * rebuilds the whole path.
 */
#include "Engine/UI/CanvasGroup.hpp"

#include <vector>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::CanvasGroup, "Engine.CanvasGroup", 0)

namespace Engine {

UIGroupState CanvasGroup::Combine(UIGroupState above, const Engine::GameObject& object) {
  UIGroupState state = above;
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->Enabled()) continue;
    // Starts afresh before this group's own values apply: with 0.5 above and 0.8 here, alpha ends
    // at 0.8 instead of 0.4.
    if (group->ignoreParentGroups) state = UIGroupState{};
    state.alpha *= group->alpha;
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  return state;
}

UIGroupState CanvasGroup::StateOf(const Engine::GameObject& object) {
  std::vector<const Engine::GameObject*> chain;
  for (const Engine::GameObject* o = &object; o; o = o->Parent()) chain.push_back(o);
  UIGroupState state;
  // The chain was collected upwards, so it is read backwards; a reset must drop only what lies
  // above it.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = Combine(state, **it);
  return state;
}

void CanvasGroup::Describe(Fields& fields) {
  fields.Field("alpha", alpha, Range::Between(0, 1));
  fields.Field("interactable", interactable);
  fields.Field("blocksRaycasts", blocksRaycasts);
  fields.Field("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace Engine
