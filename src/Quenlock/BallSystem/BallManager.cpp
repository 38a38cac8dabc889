/*
 * Balls enter play through SpawnBall, which lists them, and leave it through DespawnBall, which
 * takes them off the list; when the list empties, the level is lost. OnCreate makes the pool that
 * OnStart needs to place the first ball, which then waits for the change to InGame. Each update
 * sends the balls found outside the field through the same exit as the others.
 */
#include "Quenlock/BallSystem/BallManager.hpp"

#include <algorithm>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/Gateway/ILevelGateway.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Core/InstanceSlot.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::BallSystem::BallManager, "Quenlock.BallSystem.BallManager", 0)

namespace Quenlock::BallSystem {

BallManager* BallManager::Instance() { return Tessel::Core::InstanceSlot<BallManager>::Get(); }

void BallManager::Describe(Engine::Fields& fields) {
  fields.Field("ballDiePool", ballDiePool);
  fields.Field("ballHitPool", ballHitPool);
  fields.Field("spawnPoint", spawnPoint);
  fields.Field("ballTemplate", ballTemplate);
  fields.Field("hitBrickFeedbacks", hitBrickFeedbacks);
  fields.Field("hitPictureFeedbacks", hitPictureFeedbacks);
  fields.Field("hitWallFeedbacks", hitWallFeedbacks);
  fields.Field("wallLayers", wallLayers);
  fields.Field("fieldMin", fieldMin);
  fields.Field("fieldMax", fieldMax);
}

void BallManager::OnCreate() {
  _allBallsInScene.clear();
  _ballPool = GameObject().AddComponent<Engine::ObjectPool>();
  Tessel::Core::InstanceSlot<BallManager>::Set(this);
}

void BallManager::OnEnable() { Tessel::Core::GameStateEvent::AddListener(this); }

void BallManager::OnDisable() { Tessel::Core::GameStateEvent::RemoveListener(this); }

void BallManager::OnDestroy() { _allBallsInScene.clear(); }

void BallManager::OnStart() {
  const glm::vec3 point = spawnPoint ? spawnPoint->Transform().Position() : Transform().Position();
  _startBall = SpawnBall(point);
  if (_startBall) _startBall->Stop();
}

Engine::ObjectPool* BallManager::BallPool() {
  // Before OnCreate there is no pool: PrepareBalls then does nothing, and SpawnBall logs an error
  // and returns null.
  if (!_ballPool) return nullptr;
  // The template may have been set after the manager was made.
  if (!(_ballPool->PoolTemplate() == ballTemplate)) _ballPool->SetPoolTemplate(ballTemplate);
  return _ballPool.Get();
}

void BallManager::PrepareBalls(std::size_t count) {
  if (Engine::ObjectPool* pool = BallPool()) pool->Prefill(count);
}

Ball* BallManager::SpawnBall(glm::vec3 point) {
  Engine::ObjectPool* pool = BallPool();
  Engine::GameObject* object = pool ? pool->Spawn(point) : nullptr;
  Ball* ball = object ? object->GetComponent<Ball>() : nullptr;
  if (!ball) {
    // An object without a Ball is handed back, so that it does not stay in the scene unlisted.
    if (object) Engine::ObjectPool::Despawn(*object);
    Engine::Debug::LogError("BallManager: the ball template makes no Ball", &GameObject());
    return nullptr;
  }
  _allBallsInScene.push_back(ball);
  return ball;
}

void BallManager::DespawnBall(Ball* ball) {
  const auto found = std::find(_allBallsInScene.begin(), _allBallsInScene.end(), ball);
  // A ball reported twice, say by an obstacle and then by the field check, is no longer listed the
  // second time, so its loss counts once.
  if (!ball || found == _allBallsInScene.end()) return;
  Engine::ObjectPool::Despawn(ball->GameObject());  // back to the pool, for the next ball
  // Taken off before OnBallLost is raised, so listeners that read the list see only the balls that
  // remain.
  _allBallsInScene.erase(found);
  if (_startBall == ball) _startBall.Reset();  // the pool hands it out again as another ball
  if (ballDiePool) ballDiePool->Spawn(ball->Transform().Position());
  OnBallLost.Invoke();
  // Tested after the event: a listener that spawns a ball in OnBallLost keeps the list filled and
  // the level running.
  if (!_allBallsInScene.empty()) return;
  Engine::Debug::Log("All Balls Gone YOU LOOOOSE!!!!!");
  if (Gateway::ILevelGateway* level = Gateway::ILevelGateway::Instance()) level->Lose();
}

bool BallManager::IsInsideField(glm::vec2 point) const {
  // With both corners left at (0, 0), or with no extent on one axis, every point counts as inside.
  // The edges of a real field belong to it.
  if (fieldMin.x >= fieldMax.x || fieldMin.y >= fieldMax.y) return true;
  return point.x >= fieldMin.x && point.x <= fieldMax.x && point.y >= fieldMin.y && point.y <= fieldMax.y;
}

void BallManager::OnUpdate() { DespawnBallsOutsideField(); }

// After the frame's physics steps: a ball found outside now leaves play before
// anything else sees it there.
void BallManager::DespawnBallsOutsideField() {
  // DespawnBall erases from _allBallsInScene, which would break a loop running over that list, so
  // the balls are gathered first and removed afterwards.
  _outsideField.clear();
  for (Ball* ball : _allBallsInScene) {
    const glm::vec3 at = ball->Transform().Position();
    if (!IsInsideField({at.x, at.y})) _outsideField.push_back(ball);
  }
  for (Ball* ball : _outsideField) DespawnBall(ball);
  _outsideField.clear();
}

void BallManager::PlayContactFeedbacks(const Engine::GameObject& other, bool damagedSomething, bool cutPicture) const {
  Engine::FeedbackPlayer* feedbacks = nullptr;
  // One contact plays one set at most: a cut picture comes before a damaged brick, and a wall is
  // considered only when nothing was damaged.
  if (cutPicture) feedbacks = hitPictureFeedbacks.Get();
  else if (damagedSomething) feedbacks = hitBrickFeedbacks.Get();
  else if (wallLayers.Contains(other.Layer())) feedbacks = hitWallFeedbacks.Get();
  if (feedbacks) feedbacks->Play();
}

void BallManager::OnGameStateChanged(Tessel::Core::GameState newState, Tessel::Core::GameState) {
  // _startBall is empty once the first ball has left play, so a later change to InGame cannot
  // start a pooled ball in its place.
  if (newState == Tessel::Core::GameState::InGame && _startBall) _startBall->Play();
}

}  // namespace Quenlock::BallSystem
