#pragma once
// Catches power-ups that enter its trigger, and plays its feedbacks for each.
#include <glm/vec3.hpp>

#include "Engine/Core/Event.hpp"
#include "Engine/Feedback/FeedbackPlayer.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Quenlock/PowerUpSystem/PowerUpType.hpp"

namespace Quenlock::PowerUpSystem {

class PowerUp;

class PowerUpInteractor : public Engine::Component {
 public:
  Engine::Ref<Engine::FeedbackPlayer> collectFeedbacks;

  // Every catch by any interactor of this run: the kind and where the power-up
  // was caught. The event belongs to the running runtime.
  static Engine::Event<PowerUpType, glm::vec3>& OnAnyPowerUpCollected();

  // Collects the power-up, plays collectFeedbacks, writes "Activate => {kind}"
  // and announces the catch.
  virtual void OnCollectPowerUp(PowerUp& collectedPowerUp);

  void Describe(Engine::Fields& fields) override;

  void OnTriggerEnter(Engine::Collider2D& other) override;
};

}  // namespace Quenlock::PowerUpSystem
