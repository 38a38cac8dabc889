// The placeholder first scene loads from the project's own assets, and its
// button sets off the particle burst.
#include <gtest/gtest.h>

#include "Engine/Data/DataErrors.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Data/ProjectSettingsReader.hpp"
#include "Engine/Data/SceneManager.hpp"
#include "Engine/Render/ParticleSystem.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/UI/Button.hpp"
#include "Quenlock/Placeholder/BurstButton.hpp"
#include "TestHost.hpp"

namespace {

// Loads the real project settings and the first scene of the build, then presses the scene's
// button and counts particles. The settings are global, so the fixture replaces them for the test
// and puts the old ones back afterwards.
class PlaceholderScene : public ::testing::Test {
 protected:
  PlaceholderScene() {
    Engine::DataErrors errors(Engine::ProjectSettingsReader::kFileName);
    EXPECT_TRUE(Engine::ProjectSettingsReader::Load(QUENLOCK_ASSETS_DIR, Engine::ProjectSettings::Current(), errors));
  }
  ~PlaceholderScene() override { Engine::ProjectSettings::Current() = saved; }

  // Copied before the constructor's body runs, so it holds the settings from before the project's
  // file is loaded over them.
  Engine::ProjectSettings saved = Engine::ProjectSettings::Current();
  Engine::Testing::TestHost host;
};

TEST_F(PlaceholderScene, LoadsAsBuildSceneZeroAndItsButtonBursts) {
  ASSERT_TRUE(Engine::SceneManager::Get().LoadScene(0));
  host.Frames(1);
  EXPECT_EQ(host.log().Count(Engine::LogLevel::Error), 0);
  auto* wiring = host.runtime().FindFirst<Quenlock::BurstButton>();
  ASSERT_NE(wiring, nullptr);
  ASSERT_TRUE(wiring->button && wiring->particles);
  Engine::ParticleSystem& particles = *wiring->particles;
  const int afterStart = particles.ParticleCount();
  EXPECT_EQ(afterStart, particles.burstCount);  // the burst plays when the scene starts
  // The particles of the first burst are still alive, so the new burst adds to them and the count
  // doubles.
  wiring->button->Press();
  EXPECT_EQ(particles.ParticleCount(), afterStart + particles.burstCount);
  // Disabling must take the listener off the button, or this press would add a third burst.
  wiring->SetEnabled(false);  // unhooked while disabled
  wiring->button->Press();
  EXPECT_EQ(particles.ParticleCount(), afterStart + particles.burstCount);
}

}  // namespace
