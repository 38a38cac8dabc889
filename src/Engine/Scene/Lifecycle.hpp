#pragma once
// The create / enable / disable transitions of components, shared by
// activation, deactivation, adding components, reparenting and destroying.
#include <vector>

namespace Engine {

class Component;
class GameObject;

class Lifecycle {
 public:
  // OnCreate (once) then OnEnable for each component whose object is active, by priority.
  static void Awaken(std::vector<Component*> components);
  static void Enable(Component& component);
  static void Disable(Component& component);
  // For a subtree that just became active or inactive in the hierarchy.
  static void ActivateTree(GameObject& root);
  static void DeactivateTree(GameObject& root);
  // OnDestroy for every created component of the subtree.
  static void NotifyDestroyed(GameObject& root);
};

}  // namespace Engine
