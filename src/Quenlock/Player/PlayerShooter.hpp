#pragma once
// The paddle gun: once activated it fires numberOfShot projectiles straight up
// at shootRate shots a second, then stops.
#include "Engine/Feedback/FeedbackPlayer.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Engine {
class GameObject;
}

namespace Quenlock::Player {

class PlayerManager;

class PlayerShooter : public Engine::Component {
 public:
  // Designer fields.
  int numberOfShot = 5;
  float shootRate = 2.0f;         // shots per second
  float projectileSpeed = 8.0f;   // world units per second
  Engine::Ref<Engine::GameObject> spawnPoint;
  Engine::Ref<Engine::FeedbackPlayer> shootFeedbacks;  // each shot fired

  bool CanShoot() const { return _canShoot; }
  void SetCanShoot(bool value);  // also sets the shot timer: 100 when on, 0 when off
  int NumberOfShots() const { return _numberOfShots; }

  // Starts a burst at once; a running burst starts its count again.
  void Activate();
  void Deactivate();
  // Fires one projectile from the player manager's projectile pool.
  void Shoot();

  void Describe(Engine::Fields& fields) override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool _canShoot = false;
  Engine::Ref<PlayerManager> _playerManager;
  int _numberOfShots = 0;
  float _shootTimer = 0.0f;
};

}  // namespace Quenlock::Player
