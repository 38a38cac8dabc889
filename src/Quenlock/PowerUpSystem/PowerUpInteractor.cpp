/*
 * Turns a trigger entry into a caught power-up. OnTriggerEnter finds the power-up and hands it to
 * the virtual OnCollectPowerUp, which deactivates it, plays the feedbacks and announces the catch
 * through one event shared by the interactors of a runtime.
 */
#include "Quenlock/PowerUpSystem/PowerUpInteractor.hpp"

#include <string>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Physics/Collider2D.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/PowerUpSystem/PowerUp.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::PowerUpSystem::PowerUpInteractor, "Quenlock.PowerUpSystem.PowerUpInteractor", 0)

namespace Quenlock::PowerUpSystem {

namespace {
// A type of its own, because the runtime's Local storage is looked up by type.
struct AnyPowerUpCollected {
  Engine::Event<PowerUpType, glm::vec3> event;
};
}  // namespace

Engine::Event<PowerUpType, glm::vec3>& PowerUpInteractor::OnAnyPowerUpCollected() {
  return Engine::Runtime::Get().Local<AnyPowerUpCollected>().event;
}

void PowerUpInteractor::Describe(Engine::Fields& fields) { fields.Field("collectFeedbacks", collectFeedbacks); }

void PowerUpInteractor::OnTriggerEnter(Engine::Collider2D& other) {
  // The collider that entered may sit on a child of the power-up's object.
  PowerUp* powerUp = other.GameObject().GetComponentInParent<PowerUp>();
  // A power-up caught by two of the paddle's colliders in one step counts once.
  if (powerUp && powerUp->GameObject().ActiveSelf()) OnCollectPowerUp(*powerUp);
}

void PowerUpInteractor::OnCollectPowerUp(PowerUp& collectedPowerUp) {
  // Read before Collect switches the object off, so listeners get the place of the catch.
  const glm::vec3 where = collectedPowerUp.Transform().Position();
  collectedPowerUp.Collect(*this);
  if (collectFeedbacks) collectFeedbacks->Play();
  Engine::Debug::Log(std::string("Activate => ") + ToString(collectedPowerUp.PowerUpTypeType()));
  OnAnyPowerUpCollected().Invoke(collectedPowerUp.PowerUpTypeType(), where);
}

}  // namespace Quenlock::PowerUpSystem
