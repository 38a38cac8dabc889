/*
 * Drives the hooks that create, enable, disable and destroy components, and keeps the runtime's
 * lists in step with them. Tree-wide calls first collect the components, then visit them through
 * Ref handles, because a hook may change the tree or delete a component. Enable and Disable test
 * _enabledState, so repeated calls do nothing.
 */
#include "Engine/Scene/Lifecycle.hpp"

#include <algorithm>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {

void Lifecycle::Awaken(std::vector<Component*> components) {
  // Components arrive in hierarchy order; that order is kept for priority ties.
  static unsigned long long nextSequence = 0;
  // Zero means never activated; a number once given stays, so switching off and on again does not
  // change the order.
  for (Component* c : components)
    if (c->_sequence == 0) c->_sequence = ++nextSequence;
  std::stable_sort(components.begin(), components.end(), [](const Component* a, const Component* b) {
    return a->ExecutionPriority() < b->ExecutionPriority();
  });
  // Hooks may destroy or deactivate what comes later; keep handles, not pointers.
  std::vector<Ref<Component>> refs(components.begin(), components.end());
  for (const Ref<Component>& ref : refs) {
    Component* c = ref.Get();
    if (!c || c->_destroyPending || !c->GameObject().ActiveInHierarchy()) continue;
    if (!c->_created) {
      c->_created = true;
      c->OnCreate();
    }
    // OnCreate may have deleted the component, which leaves c dangling.
    if (!ref) continue;
    if (c->_enabled && !c->_destroyPending && c->GameObject().ActiveInHierarchy()) Enable(*c);
    else Runtime::Get()._routines.StopAll(*c);  // what OnCreate started, the disable would have stopped
  }
}

void Lifecycle::Enable(Component& c) {
  if (c._enabledState) return;
  // State and lists are set before the hook, so an OnEnable that disables its own component is
  // undone properly by Disable.
  c._enabledState = true;
  Runtime& runtime = Runtime::Get();
  // A component that has already started skips the start queue when enabled again.
  if (c._started) runtime._updateList.Add(c);
  else runtime._startQueue.Add(c);
  c.OnEnable();
}

void Lifecycle::Disable(Component& c) {
  if (!c._enabledState) return;
  c._enabledState = false;
  Runtime& runtime = Runtime::Get();
  runtime._updateList.Remove(c);
  runtime._startQueue.Remove(c);
  runtime._routines.StopAll(c);
  c.OnDisable();
}

void Lifecycle::ActivateTree(GameObject& root) {
  std::vector<Component*> components;
  root.ForEachInHierarchy(
      [&](GameObject& o) {
        for (const auto& c : o._components) components.push_back(c.get());
      },
      false);
  Awaken(std::move(components));
}

void Lifecycle::DeactivateTree(GameObject& root) {
  std::vector<Ref<Component>> enabled;
  root.ForEachInHierarchy([&](GameObject& o) {
    for (const auto& c : o._components)
      if (c->_enabledState) enabled.emplace_back(c.get());
  });
  // Disable checks the state again, as an earlier hook may have disabled this one already.
  for (const Ref<Component>& ref : enabled)
    if (Component* c = ref.Get()) Disable(*c);
}

void Lifecycle::NotifyDestroyed(GameObject& root) {
  std::vector<Ref<Component>> created;
  root.ForEachInHierarchy([&](GameObject& o) {
    for (const auto& c : o._components)
      if (c->_created) created.emplace_back(c.get());
  });
  for (const Ref<Component>& ref : created) {
    Component* c = ref.Get();
    if (!c) continue;
    Disable(*c);
    // Cleared before the hook, so a second pass over the same tree does not call OnDestroy again.
    // Components that never had OnCreate get no OnDestroy.
    c->_created = false;
    c->OnDestroy();
  }
}

}  // namespace Engine
