#pragma once
// Gives other parts the scene's player controller and the paddle gun's pools.
#include "Engine/Pool/ObjectPool.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Quenlock::Player {

class PlayerController;

class PlayerManager : public Engine::Component {
 public:
  Engine::Ref<Engine::ObjectPool> projectilePool;
  Engine::Ref<Engine::ObjectPool> projectileDiePool;

  // The player manager most recently created; null when there is none.
  static PlayerManager* Instance();

  Engine::ObjectPool* ProjectilePool() const { return projectilePool.Get(); }
  Engine::ObjectPool* ProjectileDiePool() const { return projectileDiePool.Get(); }
  // The scene's controller, found on the manager's first frame.
  Player::PlayerController* PlayerController() const { return _playerController.Get(); }

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  Engine::Ref<Player::PlayerController> _playerController;
};

}  // namespace Quenlock::Player
