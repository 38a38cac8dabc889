#pragma once
// A UI group: alpha, interactable and blocksRaycasts for its object and
// everything below it. Groups combine down the tree (alphas multiply, the flags
// must hold at every level) unless a group ignores its parents' groups. A
// disabled group has no effect.
//
// blocksRaycasts false lets the pointer pass through to what lies beneath;
// interactable false stops new pointer interactions (enter, press, click,
// drag) with anything inside, while still catching the pointer if it blocks.
#include "Engine/Scene/Component.hpp"

namespace Engine {

struct UIGroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The state below `object`, given the state above it.
  static UIGroupState Combine(UIGroupState above, const Engine::GameObject& object);
  // The combined state of every group from the root down to `object`.
  static UIGroupState StateOf(const Engine::GameObject& object);

  void Describe(Fields& fields) override;
};

}  // namespace Engine
