#pragma once
// On the effect spawned where a ball cuts the level's picture: the effect's
// particles take the picture's colour at that place, so the debris looks torn
// from it. Where no pixel of the picture lies within `radius`, or when there
// is no main picture, they keep the colour the effect was made with.
#include "Engine/Core/Color.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Engine {
class ParticleSystem;
}

namespace Quenlock::DestructibleSystem {

class PictureDebris : public Engine::Component {
 public:
  Engine::Ref<Engine::ParticleSystem> particles;
  float radius = 0.3f;  // world units around the effect's place

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  Engine::Color _madeWith = Engine::Color::White();
};

}  // namespace Quenlock::DestructibleSystem
