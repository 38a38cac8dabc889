#pragma once
// Bursts of particles: each flies off in a random direction in the xy plane
// at startSpeed, falls with gravityModifier times the project's gravity, and
// fades out over startLifetime seconds (scaled time). A particle is a square
// of plain colour, or the system's sprite tinted startColor (a shard, a
// spark); its size is startSize less up to sizeSpread of it at random, and it
// turns at up to `spin` degrees a second either way. All particles of a
// system are drawn in one batch, in the camera pass by sortingOrder. While
// the renderer's effects are reduced, every emission is a quarter of its
// count (at least one particle).
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Color.hpp"
#include "Engine/Scene/Component.hpp"

namespace Engine {

class RenderTarget;
class Texture;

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
  std::string sprite;       // image under assets/; empty: plain squares
  float sizeSpread = 0.0f;  // 0 to 1
  float spin = 0.0f;        // degrees a second, the most either way

  void Describe(Fields& fields) override;
  void OnCreate() override;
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
    float size;
    float angle;      // radians
    float turnSpeed;  // radians a second
  };
  std::vector<Particle> _particles;
  std::shared_ptr<Texture> _texture;
};

}  // namespace Engine
