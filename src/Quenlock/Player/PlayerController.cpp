/*
 * Follows one driving finger by its id and turns its drag into an offset in world units. Finger
 * events choose or release that finger and tell the paddle to begin or end its move. While moving,
 * the paddle asks for the offset on each physics step, and that same query starts the game once
 * the drag is long enough.
 */
#include "Quenlock/Player/PlayerController.hpp"

#include <glm/geometric.hpp>

#include "Engine/Data/Fields.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Render/Camera.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/Gateway/ILevelGateway.hpp"
#include "Quenlock/Player/Paddle.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Player::PlayerController, "Quenlock.Player.PlayerController", 0)

namespace Quenlock::Player {

void PlayerController::Describe(Engine::Fields& fields) {
  fields.Field("peddleMoveDamp", peddleMoveDamp, Engine::Range::AtLeast(0));
  fields.Field("peddleMoveConstrain", peddleMoveConstrain);
  fields.Field("paddle", paddle);
}

void PlayerController::OnCreate() { _camera = Engine::Camera::Main(); }

void PlayerController::OnEnable() {
  Engine::Input::OnFingerDown.Add(this, &PlayerController::OnFingerDown);
  Engine::Input::OnFingerUp.Add(this, &PlayerController::OnFingerUp);
}

void PlayerController::OnDisable() {
  Engine::Input::OnFingerDown.Remove(this, &PlayerController::OnFingerDown);
  Engine::Input::OnFingerUp.Remove(this, &PlayerController::OnFingerUp);
}

void PlayerController::OnFingerDown(const Engine::Finger& finger) {
  if (finger.IsOverUI || finger.StartedOverUI) return;
  if (_currentFinger == finger.Id) return;
  // A second finger replaces the first, and StartMove runs again so that the paddle's base matches
  // the new finger's touch-down.
  _currentFinger = finger.Id;
  if (paddle) paddle->StartMove();
}

void PlayerController::OnFingerUp(const Engine::Finger& finger) {
  // Lifting a finger that has been replaced changes nothing; the paddle stays with the newer one.
  if (_currentFinger != finger.Id) return;
  _currentFinger.reset();
  if (paddle) paddle->EndMove();
}

glm::vec3 PlayerController::GetWorldPositionOnPlane(glm::vec2 screenPosition) const {
  if (!_camera) return {screenPosition, 0.0f};
  return _camera->GetWorldPositionOnPlane(screenPosition, 0.0f);
}

glm::vec3 PlayerController::GetFingerFinalDelta() {
  if (!_currentFinger) return glm::vec3(0.0f);
  const std::optional<Engine::Finger> finger = Engine::Input::FindFinger(*_currentFinger);
  if (!finger) return glm::vec3(0.0f);
  const glm::vec3 d =
      GetWorldPositionOnPlane(finger->ScreenPosition) - GetWorldPositionOnPlane(finger->StartScreenPosition);
  // The full length counts, so a drag of 0.3 straight up starts the game although the paddle
  // follows only x.
  if (glm::length(d) > StartDragDistance) StartGame();
  return d;
}

void PlayerController::StartGame() {
  if (_isGameOn) return;
  // Set whether or not a gateway exists, so a call made without one still uses up the single
  // start.
  _isGameOn = true;
  if (Gateway::ILevelGateway* level = Gateway::ILevelGateway::Instance()) level->StartGame();
}

}  // namespace Quenlock::Player
