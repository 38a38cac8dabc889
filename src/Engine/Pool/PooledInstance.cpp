/*
 * Reports its object's deactivation to the pool that made it, and does nothing once that pool is
 * gone.
 */
#include "Engine/Pool/PooledInstance.hpp"

#include "Engine/Pool/ObjectPool.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::PooledInstance, "Engine.PooledInstance", 0)

namespace Engine {

void PooledInstance::OnDisable() {
  if (ObjectPool* pool = _pool.Get()) pool->Free(*this);
}

}  // namespace Engine
