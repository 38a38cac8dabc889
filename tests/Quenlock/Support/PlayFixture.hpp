#pragma once
// A test runtime on the project's own assets (layers, tags, templates) for the
// play field's pieces: templates are made at a position, a picture is made in
// code, and the managers sit on one object.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>

#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "ProjectSettingsGuard.hpp"
#include "TestHost.hpp"

namespace Engine {
class DestructibleSprite;
class ObjectPool;
}  // namespace Engine

namespace Quenlock::BallSystem {
class BallManager;
}

namespace PlayTest {

class PlayFixture : public ::testing::Test {
 protected:
  PlayFixture();

  // A live copy of templates/<name>.json at position.
  Engine::GameObject& Make(const std::string& templateName, glm::vec3 position = glm::vec3(0.0f));
  // A pool of templates/<name>.json on its own object.
  Engine::ObjectPool& MakePool(const std::string& templateName);
  // A square opaque picture, side units wide at 10 pixels a unit, tagged
  // "Destructible" on the Destructible layer, with a DestructibleObject.
  Engine::DestructibleSprite& MakePicture(glm::vec3 position, float side = 2.0f);
  // Erases n opaque pixels of the picture without a stamp (no events).
  static void ErasePixels(Engine::DestructibleSprite& sprite, int n);
  // A ball manager whose template is a plain ball made in code (gravity off),
  // with its waiting first ball at the origin.
  Quenlock::BallSystem::BallManager& MakeBallManager();
  // A root manager with its default switches on, as in a --debug run: the
  // lines written a hit are only there then.
  void BootDebugKit();
  // Log lines written exactly so.
  int LogCount(const std::string& line) const;
  // Objects in the scene that carry T, active ones only.
  template <typename T>
  int CountActive() {
    return static_cast<int>(host.runtime().template FindAll<T>().size());
  }

  Engine::Testing::ProjectSettingsGuard settings;  // first: the host loads the project's
  Engine::Testing::TestHost host;
};

}  // namespace PlayTest
