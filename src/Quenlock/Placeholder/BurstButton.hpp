#pragma once
// Placeholder scene only: a click on the button sets off a particle burst.
// Goes away when the game's own menus arrive.
#include "Engine/Render/ParticleSystem.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/UI/Button.hpp"

namespace Quenlock {

class BurstButton : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::ParticleSystem> particles;

  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Burst();
};

}  // namespace Quenlock
