#pragma once
// Gives a pooled effect back by itself: its object is deactivated `lifetime`
// seconds of game time after each time it is enabled, so its pool can hand
// it out again.
#include "Engine/Scene/Component.hpp"

namespace Engine {

class PooledLifetime : public Component {
 public:
  float lifetime = 1.0f;  // designer field, seconds of scaled time

  void Describe(Fields& fields) override;
  void OnEnable() override { _age = 0.0f; }
  void OnUpdate() override;

 private:
  float _age = 0.0f;
};

}  // namespace Engine
