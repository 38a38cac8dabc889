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
#include "VirtualDisplay.hpp"

namespace {

namespace fs = std::filesystem;
using namespace Quenlock::Testing;
using Engine::Testing::TempFolder;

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

TEST(Window, ALandscapeWindowLetterboxesTheGameAndThePointerMapsThroughTheBars) {
  if (!VirtualDisplay::CanRun("Xvfb")) GTEST_SKIP() << "Xvfb cannot run here (./dev installs the package xvfb)";
  if (!VirtualDisplay::CanRun("xdotool"))
    GTEST_SKIP() << "xdotool cannot run here (./dev installs the package xdotool)";
  VirtualDisplay display;
  if (!display.Running()) GTEST_SKIP() << "Xvfb did not start a display: " << display.Why();
  const std::map<std::string, std::string> x11 = display.Environment();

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
