// The settings' music switch in the real window, on a virtual X display, at
// the window sizes of a small and a large phone, with the game running and
// paused: each tap and drag of a real pointer is read back from the screen,
// where the knob must stand within a moment, and the value it shows is the
// one saved. Skipped, with a message, only where Xvfb or xdotool cannot run.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AppTest.hpp"
#include "Engine/Store/SaveDatabase.hpp"
#include "TempFolder.hpp"
#include "VirtualDisplay.hpp"

namespace {

using namespace Quenlock::Testing;
using Engine::Testing::TempFolder;

// Points of the game's 540 x 960 screen, rows from the top, as in a screenshot.
const glm::vec2 kCornerButton{483, 88};       // settings on the start menu, pause in play
const glm::vec2 kPauseMenuSettings{270, 632};  // on the pause menu
const glm::vec2 kTrackLeft{366, 352}, kTrackRight{466, 352};  // the music switch's track

// A gesture of the primary button along `path`, and the value it leaves.
struct Gesture {
  const char* what;
  std::vector<glm::vec2> path;
  bool on;
};

// On at the start; the track is 100 points wide at 540 x 960.
const Gesture kGestures[] = {
    {"a tap on the knob", {{446, 352}}, false},
    {"a tap again", {{386, 352}}, true},
    {"a drag across the track, released on it", {{456, 352}, {420, 352}, {376, 352}}, false},
    {"a drag back and forth", {{416, 352}, {470, 352}, {362, 352}, {470, 352}, {416, 352}}, true},
    {"a drag of a fifth of the track", {{400, 352}, {420, 352}}, true},
    {"a drag that leaves the track", {{440, 352}, {400, 352}, {330, 352}, {300, 377}}, false},
};

class SwitchWindow : public ::testing::TestWithParam<std::tuple<int, bool>> {
 protected:
  void SetUp() override {
    if (!VirtualDisplay::CanRun("Xvfb")) GTEST_SKIP() << "Xvfb cannot run here (./dev installs the package xvfb)";
    if (!VirtualDisplay::CanRun("xdotool"))
      GTEST_SKIP() << "xdotool cannot run here (./dev installs the package xdotool)";
    if (!display.Running()) GTEST_SKIP() << "Xvfb did not start a display: " << display.Why();
  }

  // The window point of a point of the game's screen: the window has the
  // game's shape, so one factor maps it.
  std::vector<std::string> At(glm::vec2 point) const {
    return {std::to_string(int(point.x * scale)), std::to_string(int(point.y * scale))};
  }
  void Xdotool(std::vector<std::string> args) {
    std::string output;
    args.insert(args.begin(), "xdotool");
    ASSERT_EQ(RunProgram(args, output, 30, display.Environment()), 0) << output;
  }
  void Move(glm::vec2 point) {
    std::vector<std::string> args{"mousemove", "--window", window};
    for (const std::string& a : At(point)) args.push_back(a);
    Xdotool(args);
  }
  void Perform(const std::vector<glm::vec2>& path) {
    Move(path.front());
    Xdotool({"mousedown", "1"});
    for (std::size_t i = 1; i < path.size(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));  // some frames at each point
      Move(path[i]);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    Xdotool({"mouseup", "1"});
  }
  static void Wait(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

  // Where the knob stands on the track's middle row: the mean column of the
  // pixels in its on or off colour, as a share of the track (0 left, 1 right).
  std::optional<float> KnobAt() const {
    const std::optional<Engine::Image> screen = display.Grab();
    if (!screen) return std::nullopt;
    const auto near = [](Engine::Color c, int r, int g, int b) {
      return std::abs(c.r * 255 - r) < 24 && std::abs(c.g * 255 - g) < 24 && std::abs(c.b * 255 - b) < 24;
    };
    const int y = windowY + int(kTrackLeft.y * scale);
    const int left = windowX + int(kTrackLeft.x * scale), right = windowX + int(kTrackRight.x * scale);
    double sum = 0.0;
    int count = 0;
    for (int x = left; x <= right; ++x) {
      const Engine::Color c = screen->At(x, y);
      if (near(c, 0x06, 0xD6, 0xA0) || near(c, 0x87, 0x95, 0xA1)) sum += x, ++count;
    }
    if (count == 0) return std::nullopt;
    return float((sum / count - left) / (right - left));
  }

  VirtualDisplay display{1200, 2000};
  std::string window;
  float scale = 1.0f;
  int windowX = 0, windowY = 0;
};

TEST_P(SwitchWindow, EachGestureMakesAtMostOneChangeAndTheKnobShowsItAtOnce) {
  const auto [width, paused] = GetParam();
  scale = float(width) / 540.0f;
  TempFolder folder;
  const std::string save = folder.File("save");
  ChildProcess game({kApp, "--debug", "--frames", "100000", "--save-dir", save}, display.Environment());
  std::string found;
  ASSERT_EQ(RunProgram({"xdotool", "search", "--sync", "--name", "^Quenlock$"}, found, 60, display.Environment()), 0)
      << found;
  window = found.substr(0, found.find('\n'));
  ASSERT_TRUE(game.ReadUntil("Level is Ready", 120)) << game.Output();
  Xdotool({"windowsize", "--sync", window, std::to_string(width), std::to_string(width * 16 / 9)});
  Xdotool({"windowmove", "--sync", window, "0", "0"});
  Wait(700);  // frames at the new size

  if (paused) {
    Perform({{270, 660}, {300, 660}, {330, 660}});  // a drag in the field starts the level
    ASSERT_TRUE(game.ReadUntil("Action => StartGame", 30)) << game.Output();
    Wait(300);
    Perform({kCornerButton});
    ASSERT_TRUE(game.ReadUntil("Action => Pause", 30)) << game.Output();
    Wait(600);
    Perform({kPauseMenuSettings});
  } else {
    Perform({kCornerButton});
  }
  Wait(900);  // the settings open
  std::optional<float> knob = KnobAt();
  ASSERT_TRUE(knob.has_value()) << "no switch on the screen";
  ASSERT_GT(*knob, 0.5f) << "music is on at first";

  for (const Gesture& gesture : kGestures) {
    SCOPED_TRACE(gesture.what);
    Perform(gesture.path);
    Wait(800);  // the knob's slide takes 0.3 s of real time
    knob = KnobAt();
    ASSERT_TRUE(knob.has_value());
    EXPECT_EQ(*knob > 0.5f, gesture.on) << "the knob stands at " << *knob << " of the track";
  }
  if (paused) {
    EXPECT_EQ(game.Output().find("Action => UnPause"), std::string::npos) << "still paused";
  }

  game.Kill(SIGTERM);  // the window's close: the game saves as it quits
  EXPECT_EQ(game.Wait(60), 0) << game.Output();
  Engine::SaveDatabase database((std::filesystem::path(save) / Engine::SaveDatabase::kFileName).string());
  EXPECT_EQ(database.GetBool("SaveItemKeyBoolMusic", true), kGestures[std::size(kGestures) - 1].on)
      << "the value saved is the one shown";
}

INSTANTIATE_TEST_SUITE_P(SmallAndLargePhone, SwitchWindow,
                         ::testing::Combine(::testing::Values(540, 1080), ::testing::Bool()),
                         [](const auto& info) {
                           return std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "Paused" : "Running");
                         });

}  // namespace
