#pragma once
// The one place where balls come into play and leave it. The first ball of the
// level waits, stopped, at the spawn point until the game starts; new balls
// (the three-ball power-up) come from a pool of copies of the ball template; a
// ball that reaches a shredder or an obstacle leaves play, back to the pool,
// and the last one to leave loses the level.
// It also holds the feedbacks of ball contacts, one set for every ball, so
// that hundreds of balls carry none of their own.
//
// A ball whose centre is outside the play field (fieldMin to fieldMax) has got
// through a wall: it leaves play in the frame it is seen there, as a fallen
// ball does, so a crowd that slips past a wall still ends the level.
#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "Engine/Core/Event.hpp"
#include "Engine/Data/TemplateRef.hpp"
#include "Engine/Feedback/FeedbackPlayer.hpp"
#include "Engine/Pool/ObjectPool.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/LayerMask.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Core/IGameStateListener.hpp"

namespace Quenlock::BallSystem {

class Ball;

class BallManager : public Engine::Component, public Tessel::Core::IGameStateListener {
 public:
  Engine::Ref<Engine::ObjectPool> ballDiePool;  // the effect where a ball leaves play
  Engine::Ref<Engine::ObjectPool> ballHitPool;  // hit effects, for effects to use
  Engine::Ref<Engine::GameObject> spawnPoint;
  Engine::TemplateRef ballTemplate;
  Engine::Ref<Engine::FeedbackPlayer> hitBrickFeedbacks;    // a ball damaged something hittable
  Engine::Ref<Engine::FeedbackPlayer> hitPictureFeedbacks;  // a ball cut the picture
  Engine::Ref<Engine::FeedbackPlayer> hitWallFeedbacks;     // a ball met an object on wallLayers
  Engine::LayerMask wallLayers;
  // The inside of the walls, world units (lowest x and y, highest x and y);
  // with fieldMin not below fieldMax on both axes no ball is taken out for its place.
  glm::vec2 fieldMin{0.0f, 0.0f};
  glm::vec2 fieldMax{0.0f, 0.0f};

  // Raised each time a ball in play leaves it (before the loss of the last one).
  Engine::Event<> OnBallLost;

  // The ball manager most recently created; null when there is none.
  static BallManager* Instance();

  // The balls in play, in the order they were made.
  const std::vector<Ball*>& AllBallsInScene() const { return _allBallsInScene; }
  Engine::ObjectPool* BallHitPool() const { return ballHitPool.Get(); }

  // A ball at point, in play, at rest as the template makes it (a ball that
  // left play is used again); null when the template makes no ball.
  Ball* SpawnBall(glm::vec3 point);
  // Makes balls, out of play, until count of them exist, so that spawning
  // that many later makes none (called while the level loads).
  void PrepareBalls(std::size_t count);
  // Takes a ball out of play; a ball that is not in play (or null) is ignored.
  void DespawnBall(Ball* ball);
  // True when point lies inside the play field (always, with no field set).
  bool IsInsideField(glm::vec2 point) const;
  // Plays the feedbacks of one ball contact with other: the picture's, a hit
  // thing's, a wall's, or none (the paddle plays its own).
  void PlayContactFeedbacks(const Engine::GameObject& other, bool damagedSomething, bool cutPicture) const;

  void OnGameStateChanged(Tessel::Core::GameState newState, Tessel::Core::GameState oldState) override;

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Engine::ObjectPool* BallPool();
  void DespawnBallsOutsideField();

  std::vector<Ball*> _allBallsInScene;  // active while listed; deactivated, never destroyed, when they leave
  Engine::Ref<Ball> _startBall;
  Engine::Ref<Engine::ObjectPool> _ballPool;  // on this object, copies of ballTemplate
  std::vector<Ball*> _outsideField;           // kept between frames: no allocation in play
};

}  // namespace Quenlock::BallSystem
