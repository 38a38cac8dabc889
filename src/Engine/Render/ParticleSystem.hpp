#pragma once
// Bursts of square particles: each flies off in a random direction in the xy
// plane at startSpeed, falls with gravityModifier times the project's gravity,
// and fades out over startLifetime seconds (scaled time). All particles of a
// system are drawn in one batch, in the camera pass by sortingOrder.
#include <glm/vec3.hpp>
#include <vector>

#include "Engine/Core/Color.hpp"
#include "Engine/Scene/Component.hpp"

namespace Engine {

class RenderTarget;

class ParticleSystem : public Component {
 public:
  static constexpr int kParticleLimit = 10000;  // alive in one system at a time

  Color startColor = Color::White();
  float startSpeed = 5.0f;     // world units per second
  float startLifetime = 1.0f;  // seconds
  float startSize = 0.2f;      // world units
  float gravityModifier = 0.0f;
  int burstCount = 30;
  bool playOnEnable = true;
  int sortingOrder = 0;
  int maxParticles = 1000;  // at most kParticleLimit, whatever the field says

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void Play();             // a burst of burstCount
  void Emit(int count);    // count particles now (beyond maxParticles or kParticleLimit none)
  void Clear();            // removes every particle
  int ParticleCount() const { return int(_particles.size()); }
  bool IsAlive() const { return !_particles.empty(); }

  // Moves the particles on by dt seconds and removes the expired ones.
  void Simulate(float dt);
  void Draw(RenderTarget& target) const;

 private:
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
  };
  std::vector<Particle> _particles;
};

}  // namespace Engine
