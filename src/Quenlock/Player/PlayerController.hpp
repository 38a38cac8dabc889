#pragma once
// Drives the paddle with one finger dragged anywhere on the play field: the
// paddle follows the finger's horizontal travel since it touched down. The
// first drag longer than 0.2 world units starts the game.
//
// A finger that touches down over the UI is never used. A new finger takes
// over from one still held; lifting the driving finger stops the drive.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "Engine/Input/Finger.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Engine {
class Camera;
}

namespace Quenlock::Player {

class Paddle;

class PlayerController : public Engine::Component {
 public:
  static constexpr float StartDragDistance = 0.2f;  // world units

  float peddleMoveDamp = 0.1f;                    // seconds of smoothing
  glm::vec2 peddleMoveConstrain{-3.0f, 3.0f};     // lowest and highest x of the paddle's target
  Engine::Ref<Player::Paddle> paddle;

  float PeddleMoveDamp() const { return peddleMoveDamp; }
  glm::vec2 PeddleMoveConstrain() const { return peddleMoveConstrain; }

  // The world travel of the driving finger since it touched down, (0, 0, 0)
  // without one. The first call that sees more than 0.2 units starts the game.
  glm::vec3 GetFingerFinalDelta();
  // The world point under a screen point on the plane z = 0.
  glm::vec3 GetWorldPositionOnPlane(glm::vec2 screenPosition) const;
  bool HasFinger() const { return _currentFinger.has_value(); }
  // Starts the game once, for the first long drag or the first paddle key.
  void StartGame();
  bool IsGameOn() const { return _isGameOn; }

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFingerDown(const Engine::Finger& finger);
  void OnFingerUp(const Engine::Finger& finger);

  bool _isGameOn = false;
  Engine::Ref<Engine::Camera> _camera;
  std::optional<int> _currentFinger;  // the id of the driving finger
};

}  // namespace Quenlock::Player
