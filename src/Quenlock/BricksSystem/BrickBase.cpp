/*
 * Die lets only the first call through, switches the object off and tells the brick's own
 * listeners, then those of the whole run.
 */
#include "Quenlock/BricksSystem/BrickBase.hpp"

#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Quenlock::BricksSystem {

namespace {
struct AnyBrickDie {
  Engine::Event<BrickBase&> event;
};
}  // namespace

Engine::Event<BrickBase&>& BrickBase::OnAnyBrickDie() { return Engine::Runtime::Get().Local<AnyBrickDie>().event; }

bool BrickBase::MarkDead() {
  if (_dead) return false;
  _dead = true;
  return true;
}

void BrickBase::Die() {
  // Marked before any listener runs, so a listener that hits the brick again cannot raise the
  // events twice.
  if (!MarkDead()) return;
  GameObject().SetActive(false);
  TriggerDieEvents();
}

void BrickBase::TriggerDieEvents() {
  if (OnBrickDie.HasListeners()) OnBrickDie.Invoke();
  OnAnyBrickDie().Invoke(*this);
}

}  // namespace Quenlock::BricksSystem
