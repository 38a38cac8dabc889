/*
 * Stamps a shape into destructible sprites at the object's position each time Perform is called.
 * OnCreate prepares the shape and layer mask once, and Perform uses those results rather than the
 * described names.
 */
#include "Quenlock/BallSystem/BallDestructible.hpp"

#include "Engine/Core/Random.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Engine/Pixels/StampShape.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::BallSystem::BallDestructible, "Quenlock.BallSystem.BallDestructible", 0)

namespace Quenlock::BallSystem {

void BallDestructible::Describe(Engine::Fields& fields) {
  fields.Field("mask", mask, Engine::Names::Layer());
  fields.Field("stamp", stamp);
  fields.Field("stampPaint", stampPaint);
  fields.Field("stampShape", stampShape, Engine::AssetFile::Image);
  fields.Field("stampColor", stampColor);
  fields.Field("stampSize", stampSize, Engine::Range::Between(0, kMaxStampSize));
  fields.Field("stampRandomDirection", stampRandomDirection);
}

void BallDestructible::OnCreate() {
  // Shared by every ball: the first one reads the image, the others find it (with its masks).
  if (!stampShape.empty()) _shape = Engine::StampShape::Load(stampShape);
  // Resolved here so that a contact costs no layer lookup.
  _layers = Engine::ProjectSettings::Current().LayerMaskOrAll(mask);
}

void BallDestructible::Perform() {
  // With no stampShape named, _shape is not loaded and Perform does nothing, even with stamp on.
  if (!stamp || !_shape) return;
  // The range spans a full turn, so every orientation can occur; otherwise the shape is stamped
  // unturned.
  const float angle = stampRandomDirection ? Engine::Random::Range(-180.0f, 180.0f) : 0.0f;
  const glm::vec3 position = Transform().Position();
  Engine::DestructibleSprite::StampAll(stampPaint, {position.x, position.y}, stampSize, angle, *_shape, stampColor,
                                       _layers);
}

}  // namespace Quenlock::BallSystem
