#include "Engine/Input/InputRecorder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Engine/Input/Input.hpp"
#include "Engine/Input/InputScript.hpp"
#include "Engine/Input/Screen.hpp"
#include "Engine/Input/ScriptedInput.hpp"
#include "TempFolder.hpp"
#include "TestHost.hpp"

namespace {

using namespace Engine;
using Engine::Testing::TempFolder;
using Engine::Testing::TestHost;
using Type = InputEvent::Type;

std::string Read(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<ScriptStep> Parse(const std::string& text) {
  std::vector<ScriptStep> steps;
  std::string error;
  EXPECT_TRUE(InputScript::TryParse(text, steps, error)) << error << "\n" << text;
  return steps;
}

// Runs a script through a recorder for the given frames; returns what it wrote.
std::string Record(const std::string& script, int frames, const std::string& path) {
  TestHost host;
  Input& input = *Input::Current();
  input.SetBackend(std::make_unique<InputRecorder>(std::make_unique<ScriptedInput>(Parse(script)), path, "a test"));
  host.Frames(frames);
  input.SetBackend(nullptr);  // the recorder ends: it closes the script
  return Read(path);
}

// Every kind of event, in the first frame, in later ones and on the last:
// the recording holds the same events at the same frames, and a recording of
// its own replay is the same text.
TEST(InputRecorder, WritesAScriptThatReplaysTheSameEventsInTheSameFrames) {
  TempFolder folder;
  const std::string script =
      "key down LeftShift\n"
      "wait 3\n"
      "finger down 4 10.25 20\nfinger move 4 11 21.5\nwait 1\nfinger up 4 12 22\n"
      "mouse down 100 200 1\nmouse move 101 201\nwait 0.05s\nmouse up 1\n"
      "key press Space\nfocus lost\nwait 7\nfocus gained\nfinger up 9\n";
  const std::string recorded = Record(script, 20, folder.File("first.txt"));
  EXPECT_NE(recorded.find("# a test\n"), std::string::npos);
  EXPECT_NE(recorded.find("finger move 4 11 21.5\n"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("wait 3\nmouse up 1\n"), std::string::npos) << recorded;  // 0.05 s: three frames
  EXPECT_EQ(recorded.substr(recorded.size() - 5), "quit\n") << recorded;

  const std::vector<ScriptStep> original = Parse(script), replay = Parse(recorded);
  auto events = [](const std::vector<ScriptStep>& steps) {
    std::vector<Type> types;
    for (const ScriptStep& step : steps)
      if (step.kind == ScriptStep::Kind::Event && step.event.type != Type::Quit) types.push_back(step.event.type);
    return types;
  };
  EXPECT_EQ(events(replay), events(original));
  EXPECT_EQ(Record(recorded, 20, folder.File("second.txt")), recorded);
}

// Positions are kept on the default screen, so a replay on it lands where the
// player pointed in a window of another size.
TEST(InputRecorder, KeepsPositionsOnTheDefaultScreen) {
  TempFolder folder;
  TestHost host;
  Screen::SetSize(270, 480);
  auto source = std::make_unique<ScriptedInput>(Parse("mouse down 135 48\n"));
  Input::Current()->SetBackend(std::make_unique<InputRecorder>(std::move(source), folder.File("half.txt")));
  host.Frames(1);
  Input::Current()->SetBackend(nullptr);
  EXPECT_NE(Read(folder.File("half.txt")).find("mouse down 270 96 0\n"), std::string::npos);
}

TEST(InputRecorder, AFileThatCannotBeWrittenStillPassesInputOn) {
  TestHost host;
  auto recorder = std::make_unique<InputRecorder>(std::make_unique<ScriptedInput>(Parse("key down A\n")),
                                                  "/nonexistent-folder/x.txt");
  EXPECT_FALSE(recorder->IsOpen());
  Input::Current()->SetBackend(std::move(recorder));
  host.Frames(1);
  EXPECT_TRUE(Input::GetKey(Key::A));
}

}  // namespace
