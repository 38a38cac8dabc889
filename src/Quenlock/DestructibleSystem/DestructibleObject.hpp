#pragma once
// A picture that balls erase (tagged "Destructible"). Every hit is reported
// through OnAnyDestructibleObjectDamaged; a ball's hit jolts the picture away
// from the ball and it settles back within a few tenths of a second.
#include <glm/vec3.hpp>

#include "Engine/Core/Event.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Quenlock/BallSystem/IHittable.hpp"

namespace Engine {
class DestructibleSprite;
}

namespace Quenlock::DestructibleSystem {

class DestructibleObject : public Engine::Component, public BallSystem::IHittable {
 public:
  // Every hit of any destructible object of this run, with the point of the
  // hit. The event belongs to the running runtime.
  static Engine::Event<DestructibleObject&, glm::vec3>& OnAnyDestructibleObjectDamaged();

  // Designer fields.
  Engine::Ref<Engine::DestructibleSprite> destructibleSprite;
  float shakeAmount = 0.2f;  // world units

  Engine::DestructibleSprite* DestructibleSprite() const { return destructibleSprite.Get(); }

  void Damage(BallSystem::Ball& ball, bool force) override;
  void Damage(bool force) override;

  void Describe(Engine::Fields& fields) override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  glm::vec3 _startPoint{0.0f};  // rest position, relative to the parent
};

}  // namespace Quenlock::DestructibleSystem
