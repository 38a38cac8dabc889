// The chaos player: the real game, from its first scene, played by the bot
// with bursts of a player's random input between its spells (ChaosScript), on
// several seeds; ChaosWatch checks every frame and a broken rule is reported
// with the seed and the frame. Each seed plays QUENLOCK_CHAOS_FRAMES frames
// (4200 by default); QUENLOCK_CHAOS_SEEDS=N plays the seeds 1 to N (./dev soak
// sets both). Seeds that once found a fault stay in kFoundSeeds.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "../Scenarios/GameSession.hpp"
#include "ChaosScript.hpp"
#include "ChaosWatch.hpp"
#include "Quenlock/Autoplay.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"

namespace {

// Seeds that found a fault, kept as regression cases: 8 put a ball in play
// outside the right wall at frame 793 (seed 1 at frame 774) while a ball that
// got through a wall stayed in play.
const std::vector<std::uint32_t> kFoundSeeds = {8};
constexpr int kShortSeeds = 3;
// Menus that stop the bot's play while open; Escape closes the top one.
const char* const kCards[] = {"Privacy", "Settings", "Debug", "Levels", "Ball Shop", "Paddle Shop"};

class ChaosPlayer : public Scenarios::GameSession, public ::testing::WithParamInterface<std::uint32_t> {
 protected:
  // The script's input from the next frame on.
  void Queue(const std::string& lines) {
    std::vector<Engine::ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(Engine::InputScript::TryParse(lines, steps, error)) << error << "\n" << lines;
    input->Append(std::move(steps));
  }
  // Between bursts the bot plays: a card or a pause the burst left open is closed.
  void GiveTheGameBack() {
    const Tessel::Core::GameManager* game = Tessel::Core::GameManager::Instance();
    bool open = game && game->IsPaused();
    for (const char* card : kCards) open = open || IsOpen(card);
    if (open) Queue("key press Escape\n");
  }
};

TEST_P(ChaosPlayer, EveryFrameKeepsTheRules) {
  const std::uint32_t seed = GetParam();
  Quit();
  Launch(false, seed);  // the game as shipped: no debug keys or card
  ASSERT_TRUE(StartToGame());
  ASSERT_FALSE(Quenlock::BallSystem::BallManager::Instance()->IsInsideField({0.0f, 100.0f})) << "the field has bounds";
  Quenlock::Autoplay::Start();
  Chaos::ChaosWatch watch(host().log());
  Engine::Testing::ChaosScript chaos(seed);
  const int frames = Engine::Testing::ChaosScript::Frames(4200);
  int nextBurst = chaos.QuietFrames();
  for (int frame = 0; frame < frames; ++frame) {
    if (input->Finished() && frame >= nextBurst) {
      Queue(chaos.Burst());
      nextBurst = -1;
    } else if (input->Finished()) {
      if (nextBurst < 0) nextBurst = frame + chaos.QuietFrames();
      if (frame % 30 == 0) GiveTheGameBack();
    }
    host().Frames(1);
    const std::string broken = watch.Check();
    ASSERT_TRUE(broken.empty()) << "seed " << seed << " frame " << frame << ": " << broken;
  }
  std::cout << "chaos seed " << seed << ": " << frames << " frames, " << watch.LevelsStarted() << " levels started, "
            << watch.Wins() << " won, " << watch.Losses() << " lost\n";
  EXPECT_GT(watch.LevelsStarted(), 0) << "seed " << seed << ": the bot played no level";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChaosPlayer, ::testing::ValuesIn(Engine::Testing::ChaosScript::Seeds(kFoundSeeds, kShortSeeds)),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                           return "seed" + std::to_string(info.param);
                         });

}  // namespace
