// The chaos player's rule that needs the real binary: the game, played by the
// bot with bursts of random input (ChaosScript), killed with SIGKILL at a
// random moment after a win, starts again with at least the progress of the
// last "Win Level" line it wrote before the kill. A level picked in the level
// select is played aside: its win moves the level counter on only when it is
// the current level. Seeds 1 to 3, or to QUENLOCK_CHAOS_SEEDS (./dev soak).
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <thread>

#include "AppTest.hpp"
#include "ChaosScript.hpp"
#include "TempFolder.hpp"

namespace {

using namespace Quenlock::Testing;

// The level the next start must be on after these lines, starting on level 1.
int LevelAfter(const std::string& output) {
  static const std::regex event("(Start|Win|Lose|End) Level Level ([0-9]+)|Clicked On Slot Level ([0-9]+)");
  int expected = 1, aside = 0;
  for (auto it = std::sregex_iterator(output.begin(), output.end(), event); it != std::sregex_iterator(); ++it) {
    const std::string kind = (*it)[1];
    if (kind.empty()) {
      const int picked = std::stoi((*it)[3]);
      aside = picked == expected ? 0 : picked;
      continue;
    }
    const int level = std::stoi((*it)[2]);
    if (kind == "Start" && !aside) expected = level;
    else if (kind == "Win" && !aside) expected = level + 1;
    else if (kind != "Start") aside = 0;
  }
  return expected;
}

class ChaosKill : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(ChaosKill, TheNextStartKeepsTheLastWin) {
  const std::uint32_t seed = GetParam();
  Engine::Testing::TempFolder folder;
  const std::string save = folder.File("save"), script = folder.File("chaos.txt");
  std::ofstream(script) << Engine::Testing::ChaosScript(seed).Script(60 * 600);
  std::mt19937 random(seed);
  const int wins = std::uniform_int_distribution<int>(1, 2)(random);
  const int afterMs = std::uniform_int_distribution<int>(0, 1500)(random);

  ChildProcess game({kApp, "--headless", "--autoplay", "--seed", std::to_string(seed), "--save-dir", save, "--script",
                     script},
                    HeadlessEnvironment());
  std::size_t from = 0;
  for (int i = 0; i < wins; ++i) {
    ASSERT_TRUE(game.ReadUntil("Win Level Level", 480, from)) << "seed " << seed << "\n" << game.Output();
    from = game.Output().rfind("Win Level Level") + 1;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
  game.Kill(SIGKILL);
  EXPECT_EQ(game.Wait(30), 128 + SIGKILL);
  const std::string played = game.Output();
  const std::size_t lastWin = played.rfind("Win Level Level");
  // What the game wrote up to its last win line, and the line itself.
  const int expected = LevelAfter(played.substr(0, played.find('\n', lastWin)));

  std::string again;
  ASSERT_EQ(RunGame({"--save-dir", save, "--script", kScripts + "/drag-start-and-quit.txt"}, again), 0) << again;
  std::smatch started;
  ASSERT_TRUE(std::regex_search(again, started, std::regex("Start Level Level ([0-9]+)"))) << again;
  EXPECT_GE(std::stoi(started[1]), expected) << "seed " << seed << ", killed " << afterMs << " ms after win " << wins
                                              << ":\n" << played.substr(lastWin > 2000 ? lastWin - 2000 : 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChaosKill, ::testing::ValuesIn(Engine::Testing::ChaosScript::Seeds({}, 3)),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                           return "seed" + std::to_string(info.param);
                         });

}  // namespace
