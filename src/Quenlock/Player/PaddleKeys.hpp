#pragma once
// The desktop's way to drive the paddle: Left or A, Right or D move the
// position it glides to at `speed`, inside the controller's range. The first
// such key starts the game, as the first long drag does. The keys do nothing
// while time is stopped (paused, a question) or while one of `blockingMenus`
// is open (the level select, the shops).
#include <string>
#include <vector>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Quenlock::Player {

class Paddle;
class PlayerController;

class PaddleKeys : public Engine::Component {
 public:
  float speed = 9.0f;  // world units per second
  std::vector<std::string> blockingMenus;
  Engine::Ref<Paddle> paddle;                      // default: the one on this object
  Engine::Ref<PlayerController> playerController;  // default: the one on this object

  // -1 for left, 1 for right, 0 for none or both, from the keys held now.
  static int HeldDirection();

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  bool IsBlocked() const;
};

}  // namespace Quenlock::Player
