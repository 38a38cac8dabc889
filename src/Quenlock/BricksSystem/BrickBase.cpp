/*
 * Guards a brick's death with one flag, which only the first MarkDead call can set.
 */
#include "Quenlock/BricksSystem/BrickBase.hpp"

#include "Engine/Scene/GameObject.hpp"

namespace Quenlock::BricksSystem {

bool BrickBase::MarkDead() {
  if (_dead) return false;
  // Set before Die raises the events, so a listener that calls Die again gets no second round.
  _dead = true;
  return true;
}

void BrickBase::Die() {
  if (!MarkDead()) return;
  GameObject().SetActive(false);
  TriggerDieEvents();
}

void BrickBase::TriggerDieEvents() {
  if (OnBrickDie.HasListeners()) OnBrickDie.Invoke();
  OnAnyBrickDie.Invoke(*this);
}

}  // namespace Quenlock::BricksSystem
