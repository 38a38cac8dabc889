// The real window, on a virtual X display: a window of another shape keeps
// the game's shape between bars, and real pointer events reach the game
// through them. Skipped, with a message, only where Xvfb or xdotool cannot run.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <thread>

#include "AppTest.hpp"
#include "Engine/Input/InputScript.hpp"
#include "Engine/Render/Image.hpp"
#include "TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using namespace Quenlock::Testing;
using Engine::Testing::TempFolder;

// A virtual X display on a free number, for as long as the object lives.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (int number = 90 + getpid() % 100; number < 290 && !_server; ++number) {
      if (fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
      const std::string name = ":" + std::to_string(number);
      auto server = std::make_unique<ChildProcess>(
          std::vector<std::string>{"Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
      for (int wait = 0; wait < 100 && server->Started(); ++wait) {
        if (fs::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
          _server = std::move(server);
          _name = name;
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      if (!_server) _why = server->Output();
    }
  }
  ~VirtualDisplay() {
    if (!_server) return;
    _server->Kill(SIGTERM);  // Xvfb then removes its lock and socket
    _server->Wait(10);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  bool Running() const { return bool(_server); }
  const std::string& Name() const { return _name; }
  const std::string& Why() const { return _why; }

 private:
  std::unique_ptr<ChildProcess> _server;
  std::string _name, _why;
};

// The middle of the paddle: the widest run of pixels off the background in
// the band of rows where the paddle glides (near the bottom of the field).
float PaddleCentre(const Engine::Image& image) {
  int bestStart = 0, bestLength = 0;
  for (int y = int(image.height * 0.88f); y < int(image.height * 0.93f); ++y) {
    const Engine::Color background = image.At(0, y);
    int start = 0, length = 0;
    for (int x = 0; x <= image.width; ++x) {
      const Engine::Color c = image.At(x, y);
      const bool off = x < image.width && std::abs(c.r - background.r) + std::abs(c.g - background.g) +
                                                  std::abs(c.b - background.b) > 0.2f;
      if (off && length++ == 0) start = x;
      if (off) continue;
      if (length > bestLength) bestStart = start, bestLength = length;
      length = 0;
    }
  }
  return bestStart + bestLength / 2.0f;
}

bool CanRun(const std::string& program) {
  std::string output;
  return RunProgram({program, "-version"}, output, 10) != 127;
}

TEST(Window, ALandscapeWindowLetterboxesTheGameAndThePointerMapsThroughTheBars) {
  if (!CanRun("Xvfb")) GTEST_SKIP() << "Xvfb cannot run here (./dev installs the package xvfb)";
  if (!CanRun("xdotool")) GTEST_SKIP() << "xdotool cannot run here (./dev installs the package xdotool)";
  VirtualDisplay display;
  if (!display.Running()) GTEST_SKIP() << "Xvfb did not start a display: " << display.Why();
  // The X11 and D-Bus libraries keep allocations of their own to the end of
  // the program; leaks are checked by the headless runs.
  const std::map<std::string, std::string> x11{{"DISPLAY", display.Name()},
                                               {"SDL_VIDEODRIVER", "x11"},
                                               {"SDL_AUDIODRIVER", "dummy"},
                                               {"ASAN_OPTIONS", "detect_leaks=0"}};

  TempFolder folder;
  const std::string shot = folder.File("window.png"), recording = folder.File("pointer.txt");
  ChildProcess game({kApp, "--frames", "900", "--save-dir", folder.File("save"), "--record", recording,
                     "--screenshot", shot},
                    x11);
  std::string window, output;
  ASSERT_EQ(RunProgram({"xdotool", "search", "--sync", "--name", "^Quenlock$"}, window, 60, x11), 0) << window;
  window = window.substr(0, window.find('\n'));
  ASSERT_TRUE(game.ReadUntil("Level is Ready", 120)) << game.Output();
  // 900 x 700 points: the game's 9 : 16 fits as 394 x 700 with bars of 253 on each side.
  ASSERT_EQ(RunProgram({"xdotool", "windowsize", "--sync", window, "900", "700"}, output, 30, x11), 0) << output;
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // frames at the new size; the level waits for a drag
  // A drag of 70 points to the right, from (450, 600) to (520, 600).
  ASSERT_EQ(RunProgram({"xdotool", "mousemove", "--window", window, "450", "600", "mousedown", "1", "sleep", "0.3",
                        "mousemove", "--window", window, "485", "600", "sleep", "0.3", "mousemove", "--window",
                        window, "520", "600", "sleep", "0.5", "mouseup", "1"},
                       output, 30, x11),
            0)
      << output;
  ASSERT_EQ(game.Wait(120), 0) << game.Output();

  // The picture is the letterbox's, and the game fills it to its edges.
  const std::optional<Engine::Image> image = Engine::Image::LoadPng(shot);
  ASSERT_TRUE(image.has_value()) << game.Output();
  EXPECT_EQ(image->width, 394);
  EXPECT_EQ(image->height, 700);
  for (int y : {5, 350, 694}) {
    EXPECT_EQ(image->At(0, y), image->At(393, y)) << "row " << y;
    EXPECT_GT(image->At(0, y).r + image->At(0, y).g + image->At(0, y).b, 0.05f) << "row " << y << " is black";
  }

  // The drag moved the paddle from the middle (197) by as many pixels to the right.
  EXPECT_NEAR(PaddleCentre(*image), 197.0f + 70.0f, 8.0f);

  // The press reached the game where the pointer was in the letterbox: window
  // point (450, 600) is screen pixel (197, 100) of 394 x 700, kept on the
  // 540 x 960 screen as (270, 137.1).
  std::vector<Engine::ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(Engine::InputScript::TryLoad(recording, steps, error)) << error;
  const Engine::ScriptStep* press = nullptr;
  for (const Engine::ScriptStep& step : steps)
    if (step.kind == Engine::ScriptStep::Kind::Event && step.event.type == Engine::InputEvent::Type::MouseDown) press = &step;
  ASSERT_NE(press, nullptr) << "no press was recorded";
  EXPECT_NEAR(press->event.position.x, 270.0f, 1.5f);
  EXPECT_NEAR(press->event.position.y, 137.1f, 1.5f);
}

}  // namespace
