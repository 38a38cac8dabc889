#pragma once
// The shared part of the three endless sine loops: magnitudes per axis, the
// speed in radians of the sine per second (5: one cycle in about 1.26 s), and
// a timer that restarts on enable when resetOnEnable is on.
#include <glm/vec3.hpp>

#include "Engine/Scene/Component.hpp"

namespace Tessel::Modules::AnimationSystem {

class AnimationLoop : public Engine::Component {
 public:
  float magnitudeX = 1.0f;
  float magnitudeY = 1.0f;
  float magnitudeZ = 1.0f;
  float speed = 5.0f;
  bool resetOnEnable = true;

  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;
  void OnUpdate() override;

 protected:
  // This frame's time step: scaled unless a loop says otherwise.
  virtual float Step() const;
  // Puts the property at its start value plus `offset` (the magnitudes x the sine).
  virtual void Apply(glm::vec3 offset) = 0;

 private:
  float _timer = 0.0f;
};

}  // namespace Tessel::Modules::AnimationSystem
