/*
 * Hands out the listed objects round-robin through one index shared by all requested types, and
 * can switch the whole list off.
 */
#include "Tessel/Modules/PoolSystem/SimplePool.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::PoolSystem::SimplePool, "Tessel.Modules.PoolSystem.SimplePool", 0)

namespace Tessel::Modules::PoolSystem {

void SimplePool::Describe(Engine::Fields& fields) { fields.Field("pooledObjects", pooledObjects); }

Engine::GameObject* SimplePool::NextObject() {
  if (pooledObjects.empty()) {
    Engine::Debug::LogWarning("SimplePool " + GameObject().Name() + " has no objects to hand out", &GameObject());
    return nullptr;
  }
  // The list is public and may have shrunk since the last call.
  if (_currentIndex >= pooledObjects.size()) _currentIndex = 0;
  Engine::GameObject* next = pooledObjects[_currentIndex].Get();
  // With three objects the index runs 0, 1, 2, 0. It moves on even past an object that is gone.
  _currentIndex = (_currentIndex + 1) % pooledObjects.size();
  return next;
}

void SimplePool::DespawnAll() {
  for (const Engine::Ref<Engine::GameObject>& object : pooledObjects)
    if (object) object->SetActive(false);
}

}  // namespace Tessel::Modules::PoolSystem
