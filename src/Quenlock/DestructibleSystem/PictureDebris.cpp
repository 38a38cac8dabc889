/*
 * Tints a particle effect with the picture's colour at the spot where the effect is enabled. The
 * effect's own colour is saved once at creation and put back at each enable before the picture is
 * looked up, so a failed lookup leaves that colour in place.
 */
#include "Quenlock/DestructibleSystem/PictureDebris.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Engine/Render/ParticleSystem.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/DestructibleSystem/DestructibleManager.hpp"
#include "Quenlock/DestructibleSystem/DestructibleObject.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::DestructibleSystem::PictureDebris, "Quenlock.DestructibleSystem.PictureDebris", 0)

namespace Quenlock::DestructibleSystem {

void PictureDebris::Describe(Engine::Fields& fields) {
  fields.Field("particles", particles);
  fields.Field("radius", radius, Engine::Range::AtLeast(0));
}

void PictureDebris::OnCreate() {
  if (particles) _madeWith = particles->startColor;
}

void PictureDebris::OnEnable() {
  if (!particles) return;
  particles->startColor = _madeWith;  // a pooled effect forgets the last place's colour
  const DestructibleManager* manager = DestructibleManager::Instance();
  const DestructibleObject* picture = manager ? manager->MainDestructibleObject() : nullptr;
  const Engine::DestructibleSprite* sprite = picture ? picture->DestructibleSprite() : nullptr;
  if (!sprite) return;
  // The place is read here, so the effect must be positioned before it is enabled.
  const Engine::Color found = sprite->ColorNear(glm::vec2(Transform().Position()), radius);
  // Zero alpha counts as no colour found. Otherwise only red, green and blue are taken, and the
  // effect keeps its own transparency.
  if (found.a > 0.0f) particles->startColor = {found.r, found.g, found.b, _madeWith.a};
}

}  // namespace Quenlock::DestructibleSystem
