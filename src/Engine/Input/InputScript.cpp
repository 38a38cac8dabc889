/*
 * Turns script text into a list of ScriptStep and turns single events back into script text.
 * TryLoad reads a file and hands its text to TryParse, which splits each line into words and lets
 * ParseLine pick the helper for the command. The helpers report a bad line by throwing
 * ScriptError, which TryParse catches and turns into its error text, so that exception stays
 * inside. Line has to write the same grammar the helpers read, so a change to a command's words
 * must be made on both sides.
 */
#include "Engine/Input/InputScript.hpp"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "Engine/Core/Quoted.hpp"

namespace Engine {
namespace {

using Type = InputEvent::Type;
using Words = std::vector<std::string>;

// A bad line: the message says what was expected.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Cuts the line at the first '#', wherever it stands, then splits on whitespace. If there is no
// '#', find gives npos and substr keeps the whole line. No word is ever empty, which WaitStep
// relies on, but the list is empty for a blank or comment line.
Words Split(std::string_view line) {
  line = line.substr(0, line.find('#'));
  std::istringstream in{std::string(line)};
  Words words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

template <typename T>
T Number(const std::string& word, const char* what) {
  T value{};
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // The whole word must be used up: "12x" parses as 12 but stops before the end, so it is refused,
  // as are an empty word and a number out of range for T.
  if (ec != std::errc() || ptr != end)
    throw ScriptError(std::string("expected ") + what + ", got '" + Printable(word) + "'");
  return value;
}

// The counts include the command word itself. The message puts a quote on each side of usage, so a
// usage with several forms carries only the inner quotes, as in "wait FRAMES' or 'wait SECONDSs".
void ExpectCount(const Words& w, std::size_t least, std::size_t most, const char* usage) {
  if (w.size() < least || w.size() > most) throw ScriptError(std::string("expected '") + usage + "'");
}

ScriptStep EventStep(InputEvent event) {
  ScriptStep step;
  step.event = event;
  return step;
}

ScriptStep WaitStep(const Words& w) {
  ExpectCount(w, 2, 2, "wait FRAMES' or 'wait SECONDSs");
  ScriptStep step;
  const std::string& amount = w[1];
  // A trailing 's' selects seconds: "0.5s" becomes 0.5 WaitSeconds, while "10" becomes 10
  // WaitFrames and "0.5" is an error. A lone "s" leaves an empty number, which Number refuses.
  if (amount.back() == 's') {
    step.kind = ScriptStep::Kind::WaitSeconds;
    step.amount = Number<double>(amount.substr(0, amount.size() - 1), "seconds");
  } else {
    step.kind = ScriptStep::Kind::WaitFrames;
    step.amount = Number<int>(amount, "a whole number of frames");
  }
  if (step.amount < 0) throw ScriptError("a wait cannot be negative");
  return step;
}

// Reads w[at] and w[at + 1] unchecked, so callers must have tested the word count first.
glm::vec2 Position(const Words& w, std::size_t at) {
  return {Number<float>(w[at], "an x position"), Number<float>(w[at + 1], "a y position")};
}

// The first count check makes w[1] and w[2] readable before the direction is known; each direction
// then narrows the count. "finger up 1" has three words and clears hasPosition, "finger up 1 300
// 200" has five and sets the position, and four words would be half a position.
ScriptStep FingerStep(const Words& w) {
  ExpectCount(w, 3, 5, "finger down|move|up ID [X Y]");
  InputEvent e;
  e.touch = Number<std::int64_t>(w[2], "a finger id");
  if (w[1] == "up") {
    e.type = Type::TouchUp;
    if (w.size() == 5)
      e.position = Position(w, 3);
    else if (w.size() == 3)
      e.hasPosition = false;
    else
      throw ScriptError("expected 'finger up ID [X Y]'");
  } else if (w[1] == "down" || w[1] == "move") {
    ExpectCount(w, 5, 5, "finger down|move ID X Y");
    e.type = w[1] == "down" ? Type::TouchDown : Type::TouchMove;
    e.position = Position(w, 3);
  } else {
    throw ScriptError("expected 'finger down', 'finger move' or 'finger up'");
  }
  return EventStep(e);
}

ScriptStep MouseStep(const Words& w) {
  ExpectCount(w, 2, 5, "mouse down X Y [BUTTON]', 'mouse move X Y' or 'mouse up [BUTTON]");
  InputEvent e;
  // The word count is part of each condition, so a known action with the wrong number of words,
  // such as "mouse down 270", also ends in the error that lists all three forms.
  if (w[1] == "down" && w.size() >= 4) {
    e.type = Type::MouseDown;
    e.position = Position(w, 2);
    if (w.size() == 5) e.button = Number<int>(w[4], "a button 0, 1 or 2");
  } else if (w[1] == "move" && w.size() == 4) {
    e.type = Type::MouseMove;
    e.position = Position(w, 2);
  } else if (w[1] == "up" && w.size() <= 3) {
    e.type = Type::MouseUp;
    // The up command has no place for a position, so the event is marked as having none; Line
    // makes up for this by writing a move first.
    e.hasPosition = false;
    if (w.size() == 3) e.button = Number<int>(w[2], "a button 0, 1 or 2");
  } else {
    throw ScriptError("expected 'mouse down X Y [BUTTON]', 'mouse move X Y' or 'mouse up [BUTTON]'");
  }
  if (e.button < 0 || e.button > 2) throw ScriptError("expected a button 0, 1 or 2");
  return EventStep(e);
}

// "key press K" is a down now and an up one frame later.
void KeySteps(const Words& w, std::vector<ScriptStep>& out) {
  ExpectCount(w, 3, 3, "key down|up|press KEY");
  InputEvent e;
  const std::optional<Key> key = KeyFromName(w[2]);
  if (!key) throw ScriptError("unknown key '" + Printable(w[2]) + "'");
  e.key = *key;
  if (w[1] != "down" && w[1] != "up" && w[1] != "press")
    throw ScriptError("expected 'key down', 'key up' or 'key press'");
  e.type = w[1] == "up" ? Type::KeyUp : Type::KeyDown;
  out.push_back(EventStep(e));
  if (w[1] != "press") return;
  // "key press Space" yields three steps: KeyDown, a one-frame wait and KeyUp. The wait keeps both
  // events from being reported in the same poll.
  out.push_back(WaitStep({"wait", "1"}));
  e.type = Type::KeyUp;
  out.push_back(EventStep(e));
}

// Needs at least one word. It appends to out instead of returning a step because one line can make
// several.
void ParseLine(const Words& w, std::vector<ScriptStep>& out) {
  const std::string& command = w[0];
  if (command == "wait") return out.push_back(WaitStep(w));
  if (command == "finger") return out.push_back(FingerStep(w));
  if (command == "mouse") return out.push_back(MouseStep(w));
  if (command == "key") return KeySteps(w, out);
  if (command == "focus") {
    ExpectCount(w, 2, 2, "focus lost|gained");
    if (w[1] != "lost" && w[1] != "gained") throw ScriptError("expected 'focus lost' or 'focus gained'");
    return out.push_back(EventStep(InputEvent{w[1] == "lost" ? Type::FocusLost : Type::FocusGained}));
  }
  if (command == "screenshot") {
    ExpectCount(w, 2, 2, "screenshot FILE");
    ScriptStep step;
    step.kind = ScriptStep::Kind::Screenshot;
    step.path = w[1];
    return out.push_back(step);
  }
  if (command == "quit") {
    ExpectCount(w, 1, 1, "quit");
    return out.push_back(EventStep(InputEvent{Type::Quit}));
  }
  throw ScriptError("unknown command '" + Printable(command) + "'");
}

// Nine significant digits read back as the same float.
std::string Coordinates(glm::vec2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "%.9g %.9g", double(p.x), double(p.y));
  return text;
}

}  // namespace

std::string InputScript::Line(const InputEvent& e) {
  std::string line;
  switch (e.type) {
    case Type::TouchDown: line = "finger down " + std::to_string(e.touch) + " " + Coordinates(e.position); break;
    case Type::TouchMove: line = "finger move " + std::to_string(e.touch) + " " + Coordinates(e.position); break;
    case Type::TouchUp:
      line = "finger up " + std::to_string(e.touch);
      if (e.hasPosition) line.append(" ").append(Coordinates(e.position));
      break;
    case Type::MouseDown: line = "mouse down " + Coordinates(e.position) + " " + std::to_string(e.button); break;
    case Type::MouseMove: line = "mouse move " + Coordinates(e.position); break;
    case Type::MouseUp:
      // This result spans two lines, for example "mouse move 300 200" and then "mouse up 0", so it
      // reads back as two events. The last line has no newline at its end; the caller adds it.
      if (e.hasPosition) line = "mouse move " + Coordinates(e.position) + "\n";
      line.append("mouse up ").append(std::to_string(e.button));
      break;
    case Type::KeyDown: line = "key down " + std::string(ToString(e.key)); break;
    case Type::KeyUp: line = "key up " + std::string(ToString(e.key)); break;
    case Type::FocusLost: line = "focus lost"; break;
    case Type::FocusGained: line = "focus gained"; break;
    case Type::Quit: line = "quit"; break;
  }
  return line;
}

bool InputScript::TryParse(std::string_view text, std::vector<ScriptStep>& steps, std::string& error) {
  // Steps are gathered here and moved to the caller after the last line has parsed, so a failure
  // halfway never hands out part of a script.
  std::vector<ScriptStep> parsed;
  std::istringstream in{std::string(text)};
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before blank lines are skipped, so the number matches what an editor shows.
    ++lineNumber;
    const Words words = Split(line);
    if (words.empty()) continue;
    const std::size_t first = parsed.size();
    try {
      ParseLine(words, parsed);
    } catch (const ScriptError& e) {
      error = "line " + std::to_string(lineNumber) + ": " + e.what();
      steps.clear();
      return false;
    }
    for (std::size_t i = first; i < parsed.size(); ++i) parsed[i].line = lineNumber;
  }
  steps = std::move(parsed);
  return true;
}

bool InputScript::TryLoad(const std::string& path, std::vector<ScriptStep>& steps, std::string& error) {
  // A folder opens as a stream too, and reads as an empty script.
  std::error_code ec;
  std::ifstream file;
  // A folder is left unopened, so the check below reports it as unreadable. Passing ec keeps
  // is_directory from throwing; on an error it returns false and the open decides.
  if (!std::filesystem::is_directory(path, ec)) file.open(path);
  if (!file.is_open() || !file) {
    error = "cannot read the script " + Printable(path);
    steps.clear();
    return false;
  }
  std::ostringstream text;
  // An empty file adds no characters, and TryParse then succeeds with no steps.
  text << file.rdbuf();
  if (TryParse(text.str(), steps, error)) return true;
  error = Printable(path) + ": " + error;
  return false;
}

}  // namespace Engine
