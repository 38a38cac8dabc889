/*
 * Adds each frame's scaled time to an age and deactivates the object once that age reaches the
 * lifetime, so a zero lifetime ends at the first update.
 */
#include "Engine/Pool/PooledLifetime.hpp"

#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::PooledLifetime, "Engine.PooledLifetime", 0)

namespace Engine {

void PooledLifetime::Describe(Fields& fields) { fields.Field("lifetime", lifetime, Range::AtLeast(0)); }

void PooledLifetime::OnUpdate() {
  _age += Time::DeltaTime();
  if (_age >= lifetime) GameObject().SetActive(false);
}

}  // namespace Engine
