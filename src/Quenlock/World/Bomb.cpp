/*
 * Turns the first hit into a single explosion, whichever Damage overload receives it. The state
 * leaves Idle, the collider is switched off, Blast damages what is in range, and then the feedback
 * plays and the body is hidden. The force flag has no effect on any of this.
 */
#include "Quenlock/World/Bomb.hpp"

#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Feedback/FeedbackPlayer.hpp"
#include "Engine/Physics/BoxCollider2D.hpp"
#include "Engine/Physics/Physics2D.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::World::Bomb, "Quenlock.World.Bomb", 0)

namespace Quenlock::World {

const char* ToString(BombState state) {
  switch (state) {
    case BombState::Idle: return "Idle";
    case BombState::Count: return "Count";
    case BombState::Exploded: return "Exploded";
  }
  return "?";
}

void Bomb::Describe(Engine::Fields& fields) {
  fields.Field("hitLayer", hitLayer, Engine::Names::Layer());
  fields.Field("explodeRadius", explodeRadius, Engine::Range::AtLeast(0));
  fields.Field("boxCollider", boxCollider);
  fields.Field("body", body);
  fields.Field("explodeFeedbacks", explodeFeedbacks);
}

void Bomb::Damage(BallSystem::Ball&, bool) { Damage(false); }

void Bomb::Damage(bool) {
  if (_currentState != BombState::Idle) return;
  // Set before Blast, because a bomb in range may explode inside that call and hit this one back;
  // the Idle check then ends the recursion.
  _currentState = BombState::Exploded;
  if (boxCollider) boxCollider->SetEnabled(false);
  Blast();
  if (explodeFeedbacks) explodeFeedbacks->Play();
  if (body) body->SetActive(false);
}

// A hittable with several colliders in range is hit once per collider; a
// brick's own guard keeps that to one death.
void Bomb::Blast() {
  const glm::vec2 centre(Transform().Position());
  const std::uint32_t layers = Engine::ProjectSettings::Current().LayerMaskOrAll(hitLayer);
  for (Engine::Collider2D* collider : Engine::Physics2D::OverlapCircleAll(centre, explodeRadius, layers)) {
    // The collider may sit on a child object, so the hittable is looked up through its parents
    // too.
    auto* hittable = collider->GameObject().GetComponentInParent<BallSystem::IHittable>();
    if (hittable && hittable != this) hittable->Damage(false);
  }
}

}  // namespace Quenlock::World
