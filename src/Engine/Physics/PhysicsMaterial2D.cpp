#include "Engine/Physics/PhysicsMaterial2D.hpp"

#include "Engine/Data/Fields.hpp"

namespace Engine {

void PhysicsMaterial2D::Describe(Fields& fields) {
  fields.Field("friction", friction);
  fields.Field("bounciness", bounciness);
  fields.Field("bounceThreshold", bounceThreshold);
}

}  // namespace Engine

ENGINE_REGISTER_ASSET(Engine::PhysicsMaterial2D, "Engine.PhysicsMaterial2D")
