#pragma once
// The listener components of an object and its active descendants, found once
// in hierarchy order. Each is held by a Ref, so a listener destroyed since is
// skipped; a walk goes over the list as it was when it began.
#include <vector>

#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Tessel::Gameplay {

template <typename Listener>
class ComponentListeners {
 public:
  void Find(const Engine::GameObject& object) {
    _listeners.clear();
    for (Listener* listener : object.GetComponentsInChildren<Listener>()) _listeners.emplace_back(listener);
  }

  template <typename F>
  void ForEach(F&& call) const {
    const std::vector<Engine::Ref<Listener>> snapshot = _listeners;
    for (const Engine::Ref<Listener>& listener : snapshot)
      if (Listener* alive = listener.Get()) call(*alive);
  }

 private:
  std::vector<Engine::Ref<Listener>> _listeners;
};

}  // namespace Tessel::Gameplay
