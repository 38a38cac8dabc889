#pragma once
// Finding and calling pointer handlers (see PointerHandlers.hpp).
#include <vector>

#include "Engine/Scene/GameObject.hpp"

namespace Engine {

// The active and enabled components on `object` that implement H, in the order added.
template <typename H>
std::vector<H*> HandlersOn(const GameObject& object) {
  std::vector<H*> handlers;
  for (const auto& component : object.Components())
    if (auto* handler = dynamic_cast<H*>(component.get()); handler && component->IsActiveAndEnabled())
      handlers.push_back(handler);
  return handlers;
}

// `start` or its nearest ancestor with an H; nullptr when none has one.
template <typename H>
GameObject* FindHandler(GameObject* start) {
  for (GameObject* o = start; o; o = o->Parent())
    if (!HandlersOn<H>(*o).empty()) return o;
  return nullptr;
}

// Calls `call(handler)` on every H of `target` (a snapshot: handlers may add components).
template <typename H, typename F>
void SendTo(GameObject* target, F&& call) {
  if (!target) return;
  for (H* handler : HandlersOn<H>(*target)) call(*handler);
}

}  // namespace Engine
