#pragma once
// Base of every brick of a level: a hittable scene object tagged "Brick".
// A brick dies once: its die events are raised at most once per life, however
// many hits, contacts or blasts reach it while it is dying.
#include "Engine/Core/Event.hpp"
#include "Engine/Scene/Component.hpp"
#include "Quenlock/BallSystem/IHittable.hpp"

namespace Quenlock::BricksSystem {

class BrickBase : public Engine::Component, public BallSystem::IHittable {
 public:
  // Raised when this brick dies.
  Engine::Event<> OnBrickDie;
  // Raised when any brick of this run dies, after the brick's own event. The
  // event belongs to the running runtime: it goes with the game (or the test).
  static Engine::Event<BrickBase&>& OnAnyBrickDie();

  virtual bool CanBeDamaged() const = 0;
  void Damage(BallSystem::Ball& ball, bool force) override = 0;
  void Damage(bool force) override = 0;
  // Deactivates the brick's object, then raises the die events.
  virtual void Die();
  // OnBrickDie (if anyone listens), then OnAnyBrickDie with this brick.
  virtual void TriggerDieEvents();

  // True from the brick's death on (a dying brick shrinks but cannot die again).
  bool IsDead() const { return _dead; }

 protected:
  // Marks the death; false when the brick had already died.
  bool MarkDead();

 private:
  bool _dead = false;
};

}  // namespace Quenlock::BricksSystem
