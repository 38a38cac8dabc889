#pragma once
// Catches power-ups that enter its trigger, and plays its feedbacks for each.
#include "Engine/Feedback/FeedbackPlayer.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Quenlock::PowerUpSystem {

class PowerUp;

class PowerUpInteractor : public Engine::Component {
 public:
  Engine::Ref<Engine::FeedbackPlayer> collectFeedbacks;

  // Collects the power-up, plays collectFeedbacks and writes "Activate => {kind}".
  virtual void OnCollectPowerUp(PowerUp& collectedPowerUp);

  void Describe(Engine::Fields& fields) override;

  void OnTriggerEnter(Engine::Collider2D& other) override;
};

}  // namespace Quenlock::PowerUpSystem
