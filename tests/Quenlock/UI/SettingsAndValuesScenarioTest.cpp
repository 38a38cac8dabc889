// The real scenes: change the settings, the coins, the score and the palette,
// quit, start again on the same save folder, and find everything restored.
#include <gtest/gtest.h>

#include "Engine/Data/GameBoot.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Render/Camera.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/UI/Button.hpp"
#include "Engine/UI/Label.hpp"
#include "Engine/UI/Slider.hpp"
#include "ProjectSettingsGuard.hpp"
#include "Quenlock/Core/RewardTracker.hpp"
#include "TempFolder.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Modules/ColorSystem/ColorManager.hpp"
#include "Tessel/Modules/ScoreSystem/ScoreManager.hpp"
#include "Tessel/Modules/SoundSystem/SoundManager.hpp"
#include "Tessel/Modules/WalletSystem/WalletDisplay.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"
#include "Tessel/UI/MenuSystem/MenuManager.hpp"
#include "Tessel/UI/SaveValueSwitcher.hpp"
#include "TestHost.hpp"

namespace {
using namespace Tessel::Modules;
using Engine::Testing::TestHost;

// Plays the game twice on one save folder. The folder belongs to the fixture and the host to the
// test body, so a run can end and the next can start on what it saved, while the settings guard
// outlasts both.
class SettingsAndValuesScenario : public ::testing::Test {
 protected:
  // Boots the game as far as the "Game" scene. The project's options are kept except for saveDir,
  // which points at the shared folder so that a second call finds the first one's saves.
  std::unique_ptr<TestHost> Start() {
    Engine::RuntimeOptions options = TestHost::GameOptions();
    options.saveDir = folder.Path().string();
    auto host = std::make_unique<TestHost>(options);
    EXPECT_TRUE(Engine::GameBoot::LoadFirstScenes());
    // The scene is reached after some frames, not at once. The limit of 600, ten seconds at 1/60 s
    // a frame, turns a boot that gets stuck into a failed check instead of an endless loop.
    for (int i = 0; i < 600 && host->runtime().ActiveScene().Name() != "Game"; ++i) host->Frames(1);
    EXPECT_EQ(host->runtime().ActiveScene().Name(), "Game");
    host->Frames(2);
    EXPECT_EQ(host->log().Count(Engine::LogLevel::Error), 0);
    return host;
  }
  // Passing true widens the search beyond active objects, so a switch can be found while its menu
  // is closed, as in the second run. Gives null when no switch has that id.
  static Tessel::UI::SaveValueSwitcher* SwitchFor(TestHost& host, const std::string& id) {
    for (auto* sw : host.runtime().FindAll<Tessel::UI::SaveValueSwitcher>(true))
      if (sw->saveValueBool && sw->saveValueBool->ItemID() == id) return sw;
    return nullptr;
  }
  // Looked up afresh on each call, so the second run does not use a wallet pointer from the first.
  static WalletSystem::Wallet* Money() {
    WalletSystem::Wallet* money = nullptr;
    EXPECT_TRUE(WalletSystem::WalletsManager::Instance()->TryGetWallet("Money", money));
    return money;
  }
  // A missing display or label gives an empty text, which fails the comparison with the expected
  // amount instead of crashing the test.
  static std::string CoinsText(TestHost& host) {
    auto* display = host.runtime().FindFirst<WalletSystem::WalletDisplay>();
    return display && display->text ? display->text->Text() : "";
  }

  Engine::Testing::ProjectSettingsGuard settings;
  Engine::Testing::TempFolder folder;
};

TEST_F(SettingsAndValuesScenario, SettingsCoinsBestScoreAndPaletteSurviveARestart) {
  Engine::Color secondBackground;
  int coinsOfTheWin = 0;
  {
    // This block is the first run. Its end destroys the host before the second one is made, so two
    // runtimes never live together; the background and the coins won are kept outside it for
    // comparison.
    std::unique_ptr<TestHost> host = Start();
    // The settings are a menu, opened from the pause menu's Settings button.
    Tessel::UI::MenuSystem::Menu* settings = nullptr;
    ASSERT_TRUE(Tessel::UI::MenuSystem::MenuManager::Instance()->TryGetMenu("Settings", settings));
    EXPECT_FALSE(settings->IsOpen());
    Tessel::Core::GameManager::Instance()->Pause();
    // This search covers active buttons only, so the game is paused first to bring up the menu
    // that holds the button.
    for (auto* button : host->runtime().FindAll<Engine::Button>())
      if (button->GameObject().Name() == "Settings") button->Press();
    EXPECT_TRUE(settings->IsOpen());
    Tessel::Core::GameManager::Instance()->UnPause();
    Tessel::UI::SaveValueSwitcher* music = SwitchFor(*host, "Music");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsOn()) << "a fresh install plays music";
    music->Toggle();
    Tessel::UI::SaveValueSwitcher* calm = SwitchFor(*host, "ReducedEffects");
    ASSERT_NE(calm, nullptr);
    EXPECT_FALSE(calm->IsOn()) << "a fresh install shows every effect";
    EXPECT_FALSE(Engine::Renderer::Current()->ReducedEffects());
    calm->Toggle();
    EXPECT_TRUE(Engine::Renderer::Current()->ReducedEffects()) << "at once, in play";
    settings->GameObject().GetComponentInChildren<Engine::Slider>(true)->SetValue(0.3f);  // the menu's, not the HUD's progress bar

    // The display showing exactly 25 also proves that the wallet started empty on the fresh
    // folder.
    Money()->Add(25);
    host->Frames(1);
    EXPECT_EQ(CoinsText(*host), "25");
    ScoreSystem::ScoreManager::Instance()->MainScore()->Add(40);

    auto* game = Tessel::Core::GameManager::Instance();
    game->StartGame();
    auto* effects = SoundSystem::SoundManager::Instance()->sfxSource.Get();
    // Silenced first, so that a playing source after WinGame can only come from the win.
    effects->Stop();
    game->WinGame();
    // The reward is read, not written into the test, so the amount may be changed in the data. It
    // must be above zero, or the total after the restart could not show that the win was saved.
    coinsOfTheWin = Quenlock::Core::RewardTracker::Instance()->CoinsEarned();
    EXPECT_GT(coinsOfTheWin, 0);
    EXPECT_TRUE(effects->IsPlaying()) << "the win sound";
    EXPECT_EQ(ColorSystem::ColorManager::Instance()->CurrentPaletteIndex(), 1);
    host->Frames(1);
    secondBackground = ColorSystem::ColorManager::Instance()->GetCurrentPalette()->BackgroundColor();
    EXPECT_EQ(host->runtime().FindFirst<Engine::Camera>()->backgroundColor, secondBackground)
        << "the scene follows the palette";
    host->runtime().NotifyQuit();
  }
  std::unique_ptr<TestHost> host = Start();
  // Both sources of coins must be there: a win worth 10, for example, would make 35.
  EXPECT_EQ(Money()->CurrentAmount(), 25 + coinsOfTheWin);
  EXPECT_EQ(CoinsText(*host), std::to_string(25 + coinsOfTheWin));
  EXPECT_EQ(ScoreSystem::ScoreManager::Instance()->MainScore()->BestScore(), 40);
  // Only the best score is carried over; the running score starts again from zero.
  EXPECT_EQ(ScoreSystem::ScoreManager::Instance()->MainScore()->CurrentScore(), 0);
  Tessel::UI::SaveValueSwitcher* music = SwitchFor(*host, "Music");
  ASSERT_NE(music, nullptr);
  EXPECT_FALSE(music->saveValueBool->CurrentValue());
  EXPECT_TRUE(SoundSystem::SoundManager::Instance()->ambientSource->Mute());
  EXPECT_TRUE(SoundSystem::SoundManager::Instance()->ambientSource->IsPlaying()) << "muted music plays on";
  // Nobody touched this switch in the first run, so it shows that turning music off did not spill
  // over to the effects.
  EXPECT_TRUE(SwitchFor(*host, "Effects")->saveValueBool->CurrentValue());
  EXPECT_TRUE(SwitchFor(*host, "ReducedEffects")->saveValueBool->CurrentValue());
  // Nothing is toggled in this run, so the renderer must have taken the saved value during the
  // start.
  EXPECT_TRUE(Engine::Renderer::Current()->ReducedEffects());
  auto* sounds = SoundSystem::SoundManager::Instance();
  EXPECT_NEAR(sounds->volumeSettings->CurrentValue(), 0.3f, 1e-6f);
  EXPECT_NEAR(sounds->sfxSource->Volume(), 0.3f, 1e-6f) << "the volume applies to the effects";
  // The index is still 1: the restart neither falls back to the first palette nor moves on to
  // another.
  EXPECT_EQ(ColorSystem::ColorManager::Instance()->CurrentPaletteIndex(), 1);
  EXPECT_EQ(host->runtime().FindFirst<Engine::Camera>()->backgroundColor, secondBackground);
}

}  // namespace
