#pragma once
// The real Game scene booted from the first scene, for tests that play it:
// a finger on the paddle, Space, balls filled in, in the test's own runtime.
#include <gtest/gtest.h>

#include <cstddef>
#include <glm/vec2.hpp>

#include "../Support/PlayFixture.hpp"
#include "Engine/Data/GameBoot.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Input/ScriptedInput.hpp"
#include "Engine/Render/Camera.hpp"
#include "FreshBroadcasters.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Quenlock/Core/LevelManager.hpp"
#include "Quenlock/Player/Paddle.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Core/GameStateEvent.hpp"

namespace Scenarios {

using Quenlock::BallSystem::BallManager;
using Quenlock::Core::LevelManager;
using Tessel::Core::GameManager;
using Tessel::Core::GameState;
using Type = Engine::InputEvent::Type;

class PlayField : public PlayTest::PlayFixture {
 protected:
  Tessel::Testing::FreshBroadcasters broadcasters;

  // Boots build scene 0 and runs until the Game scene has made its level.
  void StartToGame() {
    ASSERT_TRUE(Engine::GameBoot::LoadFirstScenes());
    RunUntil([] { return LevelManager::Instance() && LevelManager::Instance()->CurrentLevel(); }, 30);
    ASSERT_NE(GameManager::Instance(), nullptr);
    ASSERT_EQ(State(), GameState::PreGame);
  }
  template <typename F>
  bool RunUntil(F done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) host.Frames(1);
    return done();
  }
  static GameState State() { return GameManager::Instance()->CurrentState(); }
  static Quenlock::Player::Paddle& ThePaddle() {
    return *Engine::Runtime::Get().FindFirst<Quenlock::Player::Paddle>();
  }
  // A finger event at a world point of the play field.
  static void Finger(Type type, glm::vec2 world) {
    const glm::vec3 screen = Engine::Camera::Main()->WorldToScreenPoint({world, 0.0f});
    Engine::InputEvent event{type};
    event.touch = 1;
    event.position = {screen.x, screen.y};
    Engine::Input::Current()->Apply(event);
  }
  // Touches the paddle and drags it to x.
  void DragPaddleTo(float x) {
    const glm::vec3 at = ThePaddle().Transform().Position();
    Finger(Type::TouchDown, {at.x, at.y});
    host.Frames(1);
    Finger(Type::TouchMove, {x, at.y});
    host.Frames(1);
  }
  // The key goes down at the start of the next frame, is held for that many
  // frames and goes up at the start of the one after.
  void HoldKey(Engine::Key key, int frames) {
    auto* script = dynamic_cast<Engine::ScriptedInput*>(Engine::Input::Current()->Backend());
    ASSERT_NE(script, nullptr);
    Engine::InputEvent event{Type::KeyDown};
    event.key = key;
    script->Queue(event);
    host.Frames(frames);
    event.type = Type::KeyUp;
    script->Queue(event);
    host.Frames(1);
  }
  void PressSpace() { HoldKey(Engine::Key::Space, 1); }
  static std::size_t Balls() { return BallManager::Instance()->AllBallsInScene().size(); }
  static void FillBallsTo(std::size_t n) {
    while (Balls() < n) BallManager::Instance()->SpawnBall({0.0f, 0.0f, 0.0f});
  }
  // Balls in the scene, in play or not.
  static std::size_t BallObjects() { return Engine::Runtime::Get().FindAll<Quenlock::BallSystem::Ball>(true).size(); }
};

}  // namespace Scenarios
