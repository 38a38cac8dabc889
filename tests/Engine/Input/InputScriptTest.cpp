/*
 * Checks input scripts in two stages: text parsed into steps, and steps played frame by frame into
 * the engine's input. The parsing tests compare kinds, values and line numbers, and require a
 * failed parse to give an exact message and no steps. The running tests append parsed steps to the
 * fixture's script, advance the host and look at Input, the components or the application after
 * each frame. Steps between two waits take effect in the same frame, which the expected frame
 * numbers rely on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/Application.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Input/InputScript.hpp"
#include "InputTestSupport.hpp"
#include "TempFolder.hpp"

namespace {

using namespace InputTesting;
using Engine::Input;
using Engine::InputScript;
using Engine::Key;
using Engine::ScriptStep;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// parse the caller gets an empty list, so callers that index the steps assert the size first.
std::vector<ScriptStep> Parse(std::string_view text) {
  std::vector<ScriptStep> steps;
  std::string error;
  EXPECT_TRUE(InputScript::TryParse(text, steps, error)) << error;
  return steps;
}

TEST(InputScriptParse, ReadsEveryCommand) {
  const auto steps = Parse(R"(
    # a comment line
    wait 3          # frames
    wait 0.5s
    finger down 1 270 200
    finger move 1 300.5 210
    finger up 1
    finger up 2 10 20
    mouse down 5 6 1
    mouse move 7 8
    mouse up
    key down LeftShift
    focus lost
    focus gained
    screenshot shots/a.png
    quit
  )");
  ASSERT_EQ(steps.size(), 14u);
  EXPECT_EQ(steps[0].kind, ScriptStep::Kind::WaitFrames);
  EXPECT_EQ(steps[0].amount, 3);
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[1].kind, ScriptStep::Kind::WaitSeconds);
  EXPECT_DOUBLE_EQ(steps[1].amount, 0.5);
  EXPECT_EQ(steps[2].event.type, Type::TouchDown);
  EXPECT_EQ(steps[2].event.touch, 1);
  EXPECT_EQ(steps[2].event.position, glm::vec2(270, 200));
  EXPECT_EQ(steps[3].event.position, glm::vec2(300.5f, 210));
  // A finger may lift with or without a position, and hasPosition tells the two apart, so a
  // missing one is not taken for (0, 0).
  EXPECT_FALSE(steps[4].event.hasPosition);
  EXPECT_TRUE(steps[5].event.hasPosition);
  EXPECT_EQ(steps[6].event.type, Type::MouseDown);
  EXPECT_EQ(steps[6].event.button, 1);
  EXPECT_EQ(steps[7].event.type, Type::MouseMove);
  EXPECT_EQ(steps[8].event.type, Type::MouseUp);
  EXPECT_EQ(steps[9].event.key, Key::LeftShift);
  EXPECT_EQ(steps[10].event.type, Type::FocusLost);
  EXPECT_EQ(steps[11].event.type, Type::FocusGained);
  EXPECT_EQ(steps[12].kind, ScriptStep::Kind::Screenshot);
  EXPECT_EQ(steps[12].path, "shots/a.png");
  EXPECT_EQ(steps[13].event.type, Type::Quit);
}

TEST(InputScriptParse, KeyPressIsDownThenUpAFrameLater) {
  const auto steps = Parse("key press space");
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].event.type, Type::KeyDown);
  // The script says "space" in lower case: key names match without regard to case here.
  EXPECT_EQ(steps[0].event.key, Key::Space);
  EXPECT_EQ(steps[1].kind, ScriptStep::Kind::WaitFrames);
  EXPECT_EQ(steps[1].amount, 1);
  EXPECT_EQ(steps[2].event.type, Type::KeyUp);
}

TEST(InputScriptParse, TapPressesOnTheNamedObjectAndReleasesLater) {
  const auto steps = Parse("tap  Pause Menu/Settings   # the pause menu's button");
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].kind, ScriptStep::Kind::TapDown);
  // The extra space after the command, the space before the comment and the comment itself are
  // dropped, while the space inside "Pause Menu" stays part of the path.
  EXPECT_EQ(steps[0].path, "Pause Menu/Settings");
  EXPECT_EQ(steps[1].kind, ScriptStep::Kind::WaitFrames);
  EXPECT_EQ(steps[1].amount, InputScript::kTapFrames);
  EXPECT_EQ(steps[2].event.type, Type::MouseUp);
  // The release carries no position; the script names an object, not a point.
  EXPECT_FALSE(steps[2].event.hasPosition);
  // One line becomes three steps, and each keeps the number of the line it came from.
  for (const ScriptStep& step : steps) EXPECT_EQ(step.line, 1);
}

TEST(InputScriptParse, BadLinesNameTheLineAndWhatWasExpected) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"jump 3", "line 1: unknown command 'jump'"},
      {"\nwait", "line 2: expected 'wait FRAMES' or 'wait SECONDSs'"},
      {"wait x", "line 1: expected a whole number of frames, got 'x'"},
      {"wait -2", "line 1: a wait cannot be negative"},
      {"wait 1.5", "line 1: expected a whole number of frames, got '1.5'"},
      {"finger down 1 20", "line 1: expected 'finger down|move ID X Y'"},
      {"finger slide 1 2 3", "line 1: expected 'finger down', 'finger move' or 'finger up'"},
      {"finger down a 1 2", "line 1: expected a finger id, got 'a'"},
      {"mouse down 1 2 5", "line 1: expected a button 0, 1 or 2"},
      {"key down Meta", "line 1: unknown key 'Meta'"},
      {"focus maybe", "line 1: expected 'focus lost' or 'focus gained'"},
      {"quit now", "line 1: expected 'quit'"},
      // Control characters come out escaped, so an error stays one line of the log.
      {"jump\x1b[2J", "line 1: unknown command 'jump\\x1b[2J'"},
      {"key down A\x01" "B", "line 1: unknown key 'A\\x01B'"},
      {"tap   # nothing", "line 1: expected 'tap NAME' or 'tap PATH/NAME'"},
  };
  for (const auto& [text, message] : cases) {
    // Starts with one step in the list, so the emptiness check proves that a failed parse clears
    // what was there.
    std::vector<ScriptStep> steps(1);
    std::string error;
    EXPECT_FALSE(InputScript::TryParse(text, steps, error)) << text;
    EXPECT_EQ(error, message) << text;
    EXPECT_TRUE(steps.empty()) << text;
  }
}

TEST(InputScriptParse, MissingFileIsAnError) {
  std::vector<ScriptStep> steps;
  std::string error;
  EXPECT_FALSE(InputScript::TryLoad("/nonexistent/script.txt", steps, error));
  EXPECT_EQ(error, "cannot read the script /nonexistent/script.txt");
}

// On some platforms a folder opens like a file and fails only when read, so a successful open is
// not enough to accept a script.
TEST(InputScriptParse, AFolderIsNoScript) {
  Engine::Testing::TempFolder folder;
  std::vector<ScriptStep> steps(1);
  std::string error;
  EXPECT_FALSE(InputScript::TryLoad(folder.Path().string(), steps, error));
  EXPECT_EQ(error, "cannot read the script " + folder.Path().string());
  EXPECT_TRUE(steps.empty());
}

// Keeps the focus changes in order, so a test can see repeated or missing calls as well as the
// last state.
class Focus : public Engine::Component {
 public:
  void OnFocusChanged(bool focused) override { changes.push_back(focused); }
  std::vector<bool> changes;
};

class ScriptRun : public InputFixture {
 protected:
  void Run(std::string_view text) { script->Append(Parse(text)); }
};

TEST_F(ScriptRun, DrivesAFrameSequence) {
  Run(R"(
    finger down 1 100 100
    wait 2
    finger move 1 140 100
    wait 1
    finger up 1
    key press Space
  )");
  // What Input should report after one frame: the number of fingers, the first finger's x and
  // whether Space went down in that frame. The x is ignored when no finger is down.
  struct Expected {
    std::size_t fingers;
    float x;
    bool space;
  };
  // The finger goes down in frame 1 and "wait 2" holds it at 100 through frame 2. The move lands
  // in frame 3, and one frame later the lift and the Space press share frame 4. Frame 5 has no new
  // press.
  const std::vector<Expected> frames = {
      {1, 100, false}, {1, 100, false}, {1, 140, false}, {0, 0, true}, {0, 0, false}};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    host.Frames(1);
    const auto fingers = Input::Fingers();
    ASSERT_EQ(fingers.size(), frames[i].fingers) << "frame " << i + 1;
    if (!fingers.empty()) {
      EXPECT_EQ(fingers[0].ScreenPosition.x, frames[i].x) << "frame " << i + 1;
    }
    EXPECT_EQ(Input::GetKeyDown(Key::Space), frames[i].space) << "frame " << i + 1;
  }
  // Still about frame 5: "key press" waits one frame between down and up, so the release falls
  // here and ends the script.
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_TRUE(script->Finished());
}

TEST_F(ScriptRun, SecondsWaitOnRealTimeNotTheTimeScale) {
  // With the scale at zero, scaled time stands still, so a wait measured on it would not end.
  Engine::Time::SetTimeScale(0.0f);
  Run("wait 0.25s\nkey down A");
  // Minus one means not pressed yet. The loop gives up after 30 frames, and the value then fails
  // the comparison below.
  long long pressedIn = -1;
  for (int i = 0; i < 30 && pressedIn < 0; ++i) {
    host.Frames(1);
    if (Input::GetKeyDown(Key::A)) pressedIn = Engine::Time::FrameCount();
  }
  // At 60 frames a second 0.25 s is 15 frames. The wait begins in frame 1, so the key goes down in
  // frame 1 + 15 = 16.
  EXPECT_EQ(pressedIn, 16);  // 0.25 s of 1/60 s frames after the first
}

TEST_F(ScriptRun, FocusScreenshotAndQuit) {
  auto* focus = host.Create("Listener")->AddComponent<Focus>();
  host.Frames(1);  // focus changes reach started components
  std::vector<std::string> shots;
  // The event is reached through a static function and the handler refers to the local shots, so
  // the token is kept to remove the handler before the test ends.
  const Engine::EventToken token = Engine::ScriptedInput::OnScreenshotRequested().Add(
      [&](const std::string& path) { shots.push_back(path); });
  const Engine::Testing::TempFolder folder;
  const std::string shot = folder.File("a.png");
  // Spans three frames: focus is lost in the first, regained in the second along with the
  // screenshot, and the quit comes in the third.
  Run("focus lost\nwait 1\nfocus gained\nscreenshot " + shot + "\nwait 1\nquit");
  host.Frames(1);
  EXPECT_EQ(focus->changes, (std::vector<bool>{false}));
  host.Frames(1);
  EXPECT_EQ(focus->changes, (std::vector<bool>{false, true}));
  EXPECT_EQ(shots, (std::vector<std::string>{shot}));
  EXPECT_TRUE(std::filesystem::exists(shot)) << "written with the frame it was asked in";
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Info, "Screenshot: " + shot));
  // Checked before the last frame to show that the quit waits its turn and is not acted on when
  // the script is appended.
  EXPECT_FALSE(Engine::Application::IsQuitRequested());
  host.Frames(1);
  EXPECT_TRUE(Engine::Application::IsQuitRequested());
  Engine::ScriptedInput::OnScreenshotRequested().Remove(token);
}

}  // namespace
