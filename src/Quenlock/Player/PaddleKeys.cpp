/*
 * Turns the keys held in each frame into shifts of the paddle's target. When a direction is held
 * and nothing blocks it, the controller is first asked to start the game, which it does once, and
 * then the target is shifted. The gliding and the range limit are left to the paddle.
 */
#include "Quenlock/Player/PaddleKeys.hpp"

#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/Player/Paddle.hpp"
#include "Quenlock/Player/PlayerController.hpp"
#include "Tessel/UI/MenuSystem/Menu.hpp"
#include "Tessel/UI/MenuSystem/MenuManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Player::PaddleKeys, "Quenlock.Player.PaddleKeys", 0)

namespace Quenlock::Player {

using Engine::Input;
using Engine::Key;

void PaddleKeys::Describe(Engine::Fields& fields) {
  fields.Field("speed", speed, Engine::Range::AtLeast(0));
  fields.Field("blockingMenus", blockingMenus);
  fields.Field("paddle", paddle);
  fields.Field("playerController", playerController);
}

void PaddleKeys::OnCreate() {
  if (!paddle) paddle = GetComponent<Paddle>();
  if (!playerController) playerController = GetComponent<PlayerController>();
}

int PaddleKeys::HeldDirection() {
  const bool left = Input::GetKey(Key::Left) || Input::GetKey(Key::A);
  const bool right = Input::GetKey(Key::Right) || Input::GetKey(Key::D);
  return int(right) - int(left);
}

// A name the menu manager does not find blocks nothing; without a menu manager only stopped time
// blocks.
bool PaddleKeys::IsBlocked() const {
  if (Engine::Time::TimeScale() <= 0.0f) return true;
  const auto* menus = Tessel::UI::MenuSystem::MenuManager::Instance();
  Tessel::UI::MenuSystem::Menu* menu = nullptr;
  for (const std::string& name : blockingMenus)
    if (menus && menus->TryGetMenu(name, menu) && menu->IsOpen()) return true;
  return false;
}

void PaddleKeys::OnUpdate() {
  const int direction = HeldDirection();
  // This check comes before StartGame, so a key pressed while blocked does not start the game
  // either.
  if (direction == 0 || !paddle || IsBlocked()) return;
  if (playerController) playerController->StartGame();
  // Scaled by frame time to keep the speed even: 9 units per second over 0.02 s shifts the target
  // by 0.18.
  paddle->MoveTargetBy(float(direction) * speed * Engine::Time::DeltaTime());
}

}  // namespace Quenlock::Player
