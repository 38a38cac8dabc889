/*
 * Declares the surface's designer fields with their allowed ranges; of the three, only bounciness
 * has an upper bound as well.
 */
#include "Engine/Physics/PhysicsMaterial2D.hpp"

#include "Engine/Data/Fields.hpp"

namespace Engine {

void PhysicsMaterial2D::Describe(Fields& fields) {
  fields.Field("friction", friction, Range::AtLeast(0));
  fields.Field("bounciness", bounciness, Range::Between(0, kMaxBounciness));
  fields.Field("bounceThreshold", bounceThreshold, Range::AtLeast(0));
}

}  // namespace Engine

ENGINE_REGISTER_ASSET(Engine::PhysicsMaterial2D, "Engine.PhysicsMaterial2D")
