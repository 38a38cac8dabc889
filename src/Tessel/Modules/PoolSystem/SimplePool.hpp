#pragma once
// A fixed, designer-listed set of scene objects handed out in turn, for
// effects that can reuse the same few objects. The pool does not track which
// objects are in use: an object handed out while still in use is handed out
// again. Nothing is activated or reset on the way out; the caller positions
// and activates what it gets.
#include <vector>

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Tessel::Modules::PoolSystem {

class SimplePool : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> pooledObjects;

  // The T on the next object in turn; null when that object has none or is
  // gone, and (with a warning) when the list is empty.
  template <typename T>
  T* GetNextObject() {
    Engine::GameObject* next = NextObject();
    return next ? next->GetComponent<T>() : nullptr;
  }
  // Deactivates the item's object, listed or not.
  template <typename T>
  void Despawn(T* item) {
    if (item) item->GameObject().SetActive(false);
  }
  // Deactivates every listed object, in order.
  void DespawnAll();

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::GameObject* NextObject();

  std::size_t _currentIndex = 0;
};

template <>
inline Engine::GameObject* SimplePool::GetNextObject<Engine::GameObject>() {
  return NextObject();
}
template <>
inline void SimplePool::Despawn<Engine::GameObject>(Engine::GameObject* item) {
  if (item) item->SetActive(false);
}

}  // namespace Tessel::Modules::PoolSystem
