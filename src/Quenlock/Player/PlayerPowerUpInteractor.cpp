#include "Quenlock/Player/PlayerPowerUpInteractor.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Mathf.hpp"
#include "Engine/Core/Random.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Quenlock/Player/PlayerShooter.hpp"
#include "Quenlock/PowerUpSystem/PowerUp.hpp"
#include "Tessel/Core/GameManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Player::PlayerPowerUpInteractor, "Quenlock.Player.PlayerPowerUpInteractor", 0)

namespace Quenlock::Player {

namespace {
constexpr float CompanionDistance = 0.4f;  // world units from the ball they join
constexpr float CompanionPush = 5.0f;      // capped at the ball's speed
constexpr int CompanionsPerBall = 2;
}  // namespace

void PlayerPowerUpInteractor::Describe(Engine::Fields& fields) {
  PowerUpInteractor::Describe(fields);
  fields.Field("threeBallCoolDown", threeBallCoolDown, Engine::Range::AtLeast(0));
  fields.Field("maxBall", maxBall, Engine::Range::Between(1, kMaxBalls));
  fields.Field("threeBallFeedbacks", threeBallFeedbacks);
}

int PlayerPowerUpInteractor::MostBalls() const {
  // Tripling is allowed below maxBall balls, so the most come from maxBall - 1.
  return std::max(1, (maxBall - 1) * (1 + CompanionsPerBall));
}

void PlayerPowerUpInteractor::OnStart() {
  // In the frame that makes the level, behind the loading cover: the balls of
  // the largest tripling are made now, not in the frame of the tripling.
  if (BallSystem::BallManager* balls = BallSystem::BallManager::Instance())
    balls->PrepareBalls(static_cast<std::size_t>(MostBalls()));
}

void PlayerPowerUpInteractor::OnUpdate() {
  if (Engine::Input::GetKeyDown(Engine::Key::Space)) ActivateThreeBall();
}

void PlayerPowerUpInteractor::OnCollectPowerUp(PowerUpSystem::PowerUp& collectedPowerUp) {
  PowerUpInteractor::OnCollectPowerUp(collectedPowerUp);
  switch (collectedPowerUp.PowerUpTypeType()) {
    case PowerUpSystem::PowerUpType::ThreeBall: ActivateThreeBall(); break;
    case PowerUpSystem::PowerUpType::Power: ActivatePowerUpPower(); break;
    case PowerUpSystem::PowerUpType::Shooter: ActivateShooterPowerUp(); break;
  }
}

// A scene without a game manager (a test of the play field's pieces) is always in play.
bool PlayerPowerUpInteractor::IsLevelInPlay() {
  const Tessel::Core::GameManager* game = Tessel::Core::GameManager::Instance();
  return !game || game->CurrentState() == Tessel::Core::GameState::InGame;
}

void PlayerPowerUpInteractor::ActivateThreeBall() {
  if (!IsLevelInPlay()) return;
  const double now = Engine::Time::TimeSinceStart();
  if (now < _lastTimeThreeBallPowerUp + threeBallCoolDown) return;
  _lastTimeThreeBallPowerUp = now;
  BallSystem::BallManager* balls = BallSystem::BallManager::Instance();
  if (!balls) return;
  // A copy: the new balls are not multiplied in the same activation.
  std::vector<Engine::Ref<BallSystem::Ball>> inPlay(balls->AllBallsInScene().begin(), balls->AllBallsInScene().end());
  if (static_cast<int>(inPlay.size()) >= maxBall) return;
  bool added = false;
  for (const Engine::Ref<BallSystem::Ball>& ball : inPlay) {
    if (!ball) continue;
    for (int i = 0; i < CompanionsPerBall; ++i) {
      const glm::vec3 from = ball->Transform().Position();
      BallSystem::Ball* companion = balls->SpawnBall(from + CompanionOffset(*balls, from));
      if (!companion) continue;
      added = true;
      const glm::vec3 dir = Engine::Mathf::Normalize(companion->Transform().Position() - from);
      companion->AddVelocity({CompanionPush * dir.x, CompanionPush * dir.y});
      companion->UpdateVelocity();
    }
  }
  if (added && threeBallFeedbacks) threeBallFeedbacks->Play();
}

// A companion is never made inside a wall: a ball made there is pushed out
// through the wall as often as back, where the wall's pieces meet.
glm::vec3 PlayerPowerUpInteractor::CompanionOffset(const BallSystem::BallManager& balls, glm::vec3 from) {
  const glm::vec3 offset = RandomPointOnCircleEdge(CompanionDistance);
  const glm::vec3 at = from + offset;
  return balls.IsInsideField({at.x, at.y}) ? offset : -offset;
}

void PlayerPowerUpInteractor::ActivateShooterPowerUp() {
  if (PlayerShooter* shooter = GetComponent<PlayerShooter>()) shooter->Activate();
}

glm::vec3 PlayerPowerUpInteractor::RandomPointOnCircleEdge(float radius) {
  // A uniform point inside the unit circle, pushed out to the rim.
  glm::vec2 v;
  do {
    v = {Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f)};
  } while (glm::dot(v, v) > 1.0f);
  return glm::vec3(Engine::Mathf::Normalize(v) * radius, 0.0f);
}

}  // namespace Quenlock::Player
