// The real scenes of assets/: the splash boots the kit and opens the Game
// scene, which plays level 1 (the picture-only starter level).
#include <gtest/gtest.h>

#include "../Support/PlayFixture.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Input/ScriptedInput.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Engine/Data/SceneManager.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Quenlock/Core/Level.hpp"
#include "Quenlock/Core/LevelManager.hpp"
#include "Quenlock/DestructibleSystem/DestructibleManager.hpp"
#include "Quenlock/DestructibleSystem/DestructibleObject.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Core/GameStateEvent.hpp"

namespace {

using Tessel::Core::GameManager;
using Tessel::Core::GameState;

// Each test starts from a level that is loaded but not started: the constructor installs a
// scripted input, loads scene 0 and steps frames until Playing() holds.
class GameScene : public PlayTest::PlayFixture {
 protected:
  GameScene() {
    Tessel::Core::GameStateEvent::Reset();
    auto backend = std::make_unique<Engine::ScriptedInput>();
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards and the
    // input system then owns the backend.
    input = backend.get();
    Engine::Input::Current()->SetBackend(std::move(backend));
    EXPECT_TRUE(Engine::SceneManager::Get().LoadScene(0));
    // The limit of 600 frames turns a scene that never comes up into a failed expectation instead
    // of an endless loop.
    for (int frame = 0; frame < 600 && !Playing(); ++frame) host.Frames(1);
    EXPECT_TRUE(Playing()) << "the Game scene did not come up with its level";
  }
  ~GameScene() override { Tessel::Core::GameStateEvent::Reset(); }

  static bool Playing() {
    const Quenlock::Core::LevelManager* levels = Quenlock::Core::LevelManager::Instance();
    // The order matters: each pointer is tested before it is followed, because early frames may
    // have no manager or level yet.
    return levels && levels->CurrentLevel() && GameManager::Instance() &&
           GameManager::Instance()->CurrentState() == GameState::PreGame;
  }
  static Quenlock::DestructibleSystem::DestructibleObject& Picture() {
    return *Quenlock::DestructibleSystem::DestructibleManager::Instance()->MainDestructibleObject();
  }
  void PressSpace() {
    input->Queue({.type = Engine::InputEvent::Type::KeyDown, .key = Engine::Key::Space});
    // The wait keeps press and release in different frames, so the two frames run below cover
    // both.
    input->QueueWaitFrames(1);
    input->Queue({.type = Engine::InputEvent::Type::KeyUp, .key = Engine::Key::Space});
    host.Frames(2);
  }

  Engine::ScriptedInput* input = nullptr;
};

TEST_F(GameScene, APictureOnlyLevelIsWonAtItsThreshold) {
  Quenlock::Core::LevelManager::Instance()->StartGame();
  ASSERT_EQ(GameManager::Instance()->CurrentState(), GameState::InGame);
  Engine::DestructibleSprite& sprite = *Picture().DestructibleSprite();
  const int start = sprite.StartOpaqueCount();
  // Integer division rounds down: with 1010 pixels at the start it gives 50, and 50 is 4.95 %
  // while 51 is 5.05 %.
  const int threshold = start / 20;  // the most pixels left at which 5 % or less is left
  ErasePixels(sprite, sprite.Picture().OpaqueCount() - threshold - 1);
  Picture().Damage(false);
  EXPECT_EQ(GameManager::Instance()->CurrentState(), GameState::InGame);  // one pixel more than 5 %
  ErasePixels(sprite, 1);
  Picture().Damage(false);
  EXPECT_EQ(GameManager::Instance()->CurrentState(), GameState::Win);
}

TEST_F(GameScene, SpaceTriplesOneHundredAndNinetyNineBallsToFiveHundredAndNinetySeven) {
  Quenlock::BallSystem::BallManager& balls = *Quenlock::BallSystem::BallManager::Instance();
  ASSERT_EQ(balls.AllBallsInScene().size(), 1u);  // the waiting first ball
  // With the waiting ball this makes 199. They are spread out, x from -3.5 to about 3.4, y in a
  // pattern repeating every 50 balls.
  for (int i = 0; i < 198; ++i) balls.SpawnBall({-3.5f + 0.035f * float(i), -2.0f + 0.01f * float(i % 50), 0});
  PressSpace();
  EXPECT_EQ(balls.AllBallsInScene().size(), 597u);
  host.Frames(60);
  PressSpace();  // past the cool-down, but at the limit
  // An upper bound, not an exact count, as balls may drop out during the 60 frames.
  EXPECT_LE(balls.AllBallsInScene().size(), 597u);
}

}  // namespace
