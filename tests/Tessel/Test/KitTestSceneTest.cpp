// The kit test scene as quenlock --scene KitTest runs it: the first scene
// boots the kit, then the harness is driven with scripted keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/GameBoot.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Input/InputScript.hpp"
#include "Engine/Input/ScriptedInput.hpp"
#include "Engine/Render/SpriteRenderer.hpp"
#include "Engine/Store/Preferences.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Engine/UI/Label.hpp"
#include "ProjectSettingsGuard.hpp"
#include "Tessel/Gameplay/Character.hpp"
#include "Tessel/Gameplay/Health.hpp"
#include "Tessel/Gameplay/ObjectLevel.hpp"
#include "Tessel/Modules/ColorSystem/ColorManager.hpp"
#include "Tessel/Test/Test.hpp"
#include "Tessel/Test/TestReadout.hpp"
#include "TestHost.hpp"

namespace {

// Plays through the real kit test scene and checks the outcome in components, log and storage. The
// fixture loads the project settings before it creates the host, and Play() swaps the input
// backend for one that follows a text script. The single test loads the first scene and then the
// test scene, lets the scripted keys run for 40 frames, and afterwards compares health, level,
// achievements and saved values with worked-out numbers.
int CountOf(Engine::LogCapture& log, const std::string& message) {
  int count = 0;
  // A match adds 1. The whole message must be equal, so longer messages that contain the text are
  // not counted.
  for (const Engine::LogEntry& entry : log.Entries()) count += entry.message == message;
  return count;
}

class KitTestScene : public ::testing::Test {
 protected:
  KitTestScene() {
    Engine::RuntimeOptions options = Engine::Testing::TestHost::GameOptions();
    options.debug = true;  // as `quenlock --debug --scene KitTest`: the checks read the kit's debug lines
    host = std::make_unique<Engine::Testing::TestHost>(options);
  }

  void Play(const std::string& script) {
    std::vector<Engine::ScriptStep> steps;
    std::string error;
    // A failed assertion leaves just this function: the backend stays as it was and the test
    // carries on.
    ASSERT_TRUE(Engine::InputScript::TryParse(script, steps, error)) << error;
    Engine::Input::Current()->SetBackend(std::make_unique<Engine::ScriptedInput>(std::move(steps)));
  }

  Engine::Testing::ProjectSettingsGuard settings;
  std::unique_ptr<Engine::Testing::TestHost> host;
};

TEST_F(KitTestScene, SpaceHitsJumpsAndLevelsUntilDeathAfterWhichHealingDoesNothing) {
  ASSERT_TRUE(Engine::GameBoot::LoadFirstScenes("KitTest"));
  auto* harness = host->runtime().FindFirst<Tessel::Test::Test>();
  auto* character = host->runtime().FindFirst<Tessel::Gameplay::Character>();
  auto* readout = host->runtime().FindFirst<Tessel::Test::TestReadout>();
  ASSERT_TRUE(harness && character && readout && harness->health && harness->objectLevel);
  // The harness wears the current palette's player colour.
  auto* colors = Tessel::Modules::ColorSystem::ColorManager::Instance();
  ASSERT_TRUE(colors && colors->GetCurrentPalette());
  EXPECT_EQ(harness->GetComponent<Engine::SpriteRenderer>()->color, colors->GetCurrentPalette()->PlayerColor());
  Tessel::Gameplay::Health& health = *harness->health;
  Tessel::Gameplay::ObjectLevel& level = *harness->objectLevel;

  Play("wait 2\n"
       "key press Space\nwait 3\nkey press Space\nwait 3\nkey press Space\nwait 3\n"
       "key press Space\nwait 3\nkey press Space\nwait 3\n"
       "key press H\nwait 3\nkey press Z\nwait 3\n");
  host->Frames(40);

  EXPECT_TRUE(character->IsGrounded());
  EXPECT_EQ(CountOf(host->log(), "Land"), 1);
  // Five hits of 20: four survived, the fifth kills once.
  EXPECT_EQ(CountOf(host->log(), "On Damage"), 4);
  EXPECT_EQ(CountOf(host->log(), "On Die"), 1);
  EXPECT_FALSE(health.IsAlive());
  EXPECT_EQ(health.CurrentHealth(), 0);  // H after the death healed nothing
  EXPECT_EQ(health.MaxHealth(), 120);    // Z
  // The third jump reached the first achievement; it was announced once, as a notification.
  EXPECT_EQ(CountOf(host->log(), "Complete FirstJumps"), 1);
  EXPECT_EQ(CountOf(host->log(), "Notification => <color=White>First jumps: 3 in a row</color>"), 1);
  EXPECT_EQ(CountOf(host->log(), "Complete JumpMaster"), 0);
  // 5 x 70 experience from level 1: levels 1 to 12 take 21 + ... + 32 = 318, 32 left, below 33.
  EXPECT_EQ(level.CurrentLevel(), 13);
  EXPECT_EQ(level.CurrentXp(), 32);
  EXPECT_EQ(Engine::Preferences::GetInt("CurrentLevelKeyHero"), 13);
  EXPECT_EQ(Engine::Preferences::GetInt("CurrentXpKeyHero"), 32);
  EXPECT_EQ(readout->healthLabel->Text(), readout->HealthText());
  EXPECT_NE(readout->HealthText().find("down"), std::string::npos);
  EXPECT_EQ(host->log().Count(Engine::LogLevel::Error), 0);

  host->runtime().NotifyFocusChanged(false);  // the root saves the achievements
  EXPECT_TRUE(Engine::SaveStore::GetBool("AchievementsKeyFirstJumps"));
  EXPECT_EQ(Engine::SaveStore::GetInt("JumpCount"), 5);
}

}  // namespace
