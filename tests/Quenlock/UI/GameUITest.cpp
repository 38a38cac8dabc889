// The progress bar: it follows the main picture's progress from its first
// frame until it is first disabled, and takes the level's colour.
#include <gtest/gtest.h>

#include "../Support/PlayFixture.hpp"
#include "Engine/Data/DataLibrary.hpp"
#include "Engine/Events/GameEventBus.hpp"
#include "Engine/UI/Canvas.hpp"
#include "Quenlock/Core/Level.hpp"
#include "Quenlock/Core/LevelManager.hpp"
#include "Quenlock/DestructibleSystem/DestructibleManager.hpp"
#include "Quenlock/UI/GameUI.hpp"

namespace {

using Quenlock::UI::GameUI;

class GameUITest : public PlayTest::PlayFixture {
 protected:
  // The level template is listed and the HUD made before the frame runs, so both are in place when
  // the level announces itself.
  GameUITest() {
    Engine::GameObject* managers = host.Create("Managers");
    progress = managers->AddComponent<Quenlock::DestructibleSystem::DestructibleManager>();
    levels = managers->AddComponent<Quenlock::Core::LevelManager>();
    levels->levels.emplace_back(Engine::DataLibrary::Current()->FindTemplate("Levels/Level1"));
    hud = Make("Play/GameHUD").GetComponent<GameUI>();
    host.Frames(1);  // the level is made and announces itself
  }

  Quenlock::DestructibleSystem::DestructibleManager* progress = nullptr;
  Quenlock::Core::LevelManager* levels = nullptr;
  GameUI* hud = nullptr;
};

TEST_F(GameUITest, TheLevelColoursTheBarAndOtherEventsLeaveItAlone) {
  const Engine::Color colour = levels->CurrentLevel()->MainColor();
  EXPECT_EQ(hud->fillImage->color, colour);
  EXPECT_EQ(hud->handle->color, colour);
  EXPECT_EQ(LogCount("Level is Ready"), 1);
  // White marks the bar: had the unrelated event caused a repaint, the level's colour would be
  // back.
  hud->fillImage->color = Engine::Color::White();
  Engine::GameEventBus::Trigger("SomethingElse");
  EXPECT_EQ(hud->fillImage->color, Engine::Color::White());
}

TEST_F(GameUITest, ProgressIsShownAndLoggedUntilTheBarIsFirstDisabled) {
  // The event is invoked by hand, so the ratio is exact and no pixel has to be destroyed.
  progress->OnProgressionRatioChanged.Invoke(0.3f);
  EXPECT_FLOAT_EQ(hud->progressSlider->Value(), 0.3f);
  EXPECT_EQ(LogCount("0.3"), 0) << "a shipped run writes no line a hit";
  // Debug mode is on only from here, which is why 0.3 left no line and 0.42 leaves one.
  BootDebugKit();
  progress->OnProgressionRatioChanged.Invoke(0.42f);
  EXPECT_FLOAT_EQ(hud->progressSlider->Value(), 0.42f);
  EXPECT_EQ(LogCount("0.42"), 1);

  // Switching off ends the progress listening for good, while switching on brings back the named
  // events: the slider keeps 0.42 when 0.6 is sent, yet the white fill gets the level's colour
  // again.
  hud->SetEnabled(false);
  hud->SetEnabled(true);
  progress->OnProgressionRatioChanged.Invoke(0.6f);
  EXPECT_FLOAT_EQ(hud->progressSlider->Value(), 0.42f) << "no longer follows progress";
  hud->fillImage->color = Engine::Color::White();
  Engine::GameEventBus::Trigger(Quenlock::Core::Level::ReadyEvent);
  EXPECT_EQ(hud->fillImage->color, levels->CurrentLevel()->MainColor()) << "hears named events again";
}

}  // namespace
