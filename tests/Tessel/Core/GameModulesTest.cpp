// The kit's modules as the game manager drives them, through the interfaces of
// the kit's core: each module set up below the root does its part of a game.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../Support/KitFixture.hpp"
#include "Engine/Audio/AudioClip.hpp"
#include "Engine/Audio/AudioSource.hpp"
#include "Engine/Data/SceneManager.hpp"
#include "Tessel/Modules/ColorSystem/ColorManager.hpp"
#include "Tessel/Modules/ScoreSystem/ScoreManager.hpp"
#include "Tessel/Modules/SoundSystem/SoundManager.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"

namespace {

using Tessel::Core::GameManager;
using Tessel::Modules::ColorSystem::ColorManager;
using Tessel::Modules::ColorSystem::ColorPalette;
using Tessel::Modules::ScoreSystem::ScoreData;
using Tessel::Modules::ScoreSystem::ScoreManager;
using Tessel::Modules::SoundSystem::SoundData;
using Tessel::Modules::SoundSystem::SoundManager;
using Tessel::Modules::WalletSystem::Wallet;
using Tessel::Modules::WalletSystem::WalletsManager;

// Puts the score, wallet, colour and sound modules below the kit's root and runs games through
// them. The constructor wires the modules to data held in the fixture and then boots the kit; each
// call of Play loads the scene anew and returns its game manager, whose start, win and loss the
// modules answer. The data outlive the single games, so what one game leaves behind is what the
// next one finds.
class GameModules : public KitTest::KitFixture {
 protected:
  GameModules() {
    AddStandardModules();
    auto& scores = AddModule<ScoreManager>("ScoreManager");
    scores.mainScore = &score;
    scores.scores = {&score};
    auto& wallets = AddModule<WalletsManager>("WalletsManager");
    wallets.money = &coins;
    wallets.wallets = {&coins};
    colors = &AddModule<ColorManager>("ColorManager");
    colors->palettes = {&palettes[0], &palettes[1], &palettes[2]};
    Engine::GameObject& soundObject = AddModuleObject("SoundManager");
    auto* sounds = soundObject.AddComponent<SoundManager>();
    effects = host.Create("Effects", &soundObject)->AddComponent<Engine::AudioSource>();
    // A source that started by itself would make the later IsPlaying checks say nothing about the
    // game's result.
    effects->SetPlayOnEnable(false);
    sounds->sfxSource = effects;
    win.soundName = "Win";  // and no "Lose": a loss plays nothing
    win.clip = clip.get();
    sounds->allSounds = {&win};
    Boot(false, false);
  }
  // The source plays a clip owned by this class, whose members go before the base fixture and its
  // host, so the sound has to end first.
  ~GameModules() override { effects->Stop(); }

  GameManager& Play() {
    EXPECT_TRUE(Engine::SceneManager::Get().LoadScene("Play"));
    return *GameManager::Instance();
  }
  // What a game has counted so far: points, coins of this game, coins in all.
  void Earn() {
    score.Add(40);
    coins.Add(7);
  }

  // 4410 mono samples at 44100 a second last 0.1 s.
  std::unique_ptr<Engine::AudioClip> clip = Engine::AudioClip::FromSamples(std::vector<float>(4410, 0.5f), 1, 44100);
  ScoreData score;
  Wallet coins;
  ColorPalette palettes[3];
  SoundData win;
  ColorManager* colors = nullptr;
  Engine::AudioSource* effects = nullptr;
};

TEST_F(GameModules, AGameSetsTheCountsBackAndItsResultSoundsAndStepsThePalette) {
  Earn();
  GameManager& game = Play();
  EXPECT_EQ(score.CurrentScore(), 0) << "a new game manager sets the scores back";
  EXPECT_EQ(coins.CurrentGameAmount(), 0);
  // Earn added 7, so 10 were in the wallet before it.
  EXPECT_EQ(coins.CurrentAmount(), 17) << "the total stays";
  // Earning again between load and start tells the two resets apart: the start clears the 7 coins
  // of this game but leaves the 40 points.
  Earn();
  game.StartGame();
  EXPECT_EQ(coins.CurrentGameAmount(), 0) << "and the game's coins again at the start";
  EXPECT_EQ(score.CurrentScore(), 40) << "the start keeps the points";
  EXPECT_FALSE(effects->IsPlaying());
  game.WinGame();
  EXPECT_TRUE(effects->IsPlaying()) << "the Win sound";
  EXPECT_EQ(colors->CurrentPaletteIndex(), 1);

  host.Frames(10);  // the sound's tenth of a second is over
  GameManager& next = Play();
  next.generateRandomColorPalette = false;
  next.StartGame();
  next.WinGame();
  EXPECT_EQ(colors->CurrentPaletteIndex(), 1) << "a game that keeps its palette";

  host.Frames(10);
  // A new game manager, so the flag switched off above is not what holds the palette at 1 here.
  GameManager& lost = Play();
  lost.StartGame();
  lost.Lose();
  EXPECT_FALSE(effects->IsPlaying()) << "a loss plays \"Lose\", which this kit lacks";
  EXPECT_EQ(colors->CurrentPaletteIndex(), 1);
}

}  // namespace
