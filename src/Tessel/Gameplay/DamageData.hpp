#pragma once
// One hit: how many health points it takes, what caused it (may be nothing)
// and where it landed.
#include <glm/vec3.hpp>

#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Tessel::Gameplay {

class DamageData {
 public:
  DamageData(int damageAmount, Engine::GameObject* source, glm::vec3 damagePoint)
      : _damageAmount(damageAmount), _source(source), _damagePoint(damagePoint) {}
  DamageData(int damageAmount, Engine::GameObject* source) : DamageData(damageAmount, source, glm::vec3(0.0f)) {}
  explicit DamageData(int damageAmount) : DamageData(damageAmount, nullptr) {}

  int DamageAmount() const { return _damageAmount; }
  // Empty when there was no source, or when it has been destroyed since.
  Engine::GameObject* Source() const { return _source.Get(); }
  glm::vec3 DamagePoint() const { return _damagePoint; }

 private:
  int _damageAmount;
  Engine::Ref<Engine::GameObject> _source;
  glm::vec3 _damagePoint;
};

}  // namespace Tessel::Gameplay
