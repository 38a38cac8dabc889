/*
 * Each Poll lets the wrapped backend append its events, then turns the new ones into script text
 * through InputScript::Line. The gap between _writtenFrame and _lastFrame becomes the wait line
 * before them. Finish adds the closing wait and quit, and the destructor calls it too.
 */
#include "Engine/Input/InputRecorder.hpp"

#include <cerrno>
#include <cstring>

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Input/InputScript.hpp"
#include "Engine/Input/Screen.hpp"

namespace Engine {

InputRecorder::InputRecorder(std::unique_ptr<InputBackend> source, const std::string& path, const std::string& header)
    : _source(std::move(source)), _path(path), _file(path, std::ios::trunc), _opened(bool(_file)) {
  if (!_file) return;
  _file << "# Input recorded by quenlock --record (positions on a 540 x 960 screen); replay with --script.\n";
  if (!header.empty()) _file << "# " << header << '\n';
  Flush();
}

InputRecorder::~InputRecorder() { Finish(); }

// A second call writes nothing more, because _quitWritten is set by then; a recorded Quit event
// sets it as well.
bool InputRecorder::Finish() {
  if (_file && !_quitWritten) {
    WaitUntil(_lastFrame);
    _file << "quit\n";
    _quitWritten = true;
    Flush();
  }
  return _opened && !_failed;
}

void InputRecorder::Flush() {
  _file.flush();
  if (_file || _failed) return;
  _failed = true;
  Debug::LogError("--record: writing " + _path + " failed (" + std::strerror(errno) + "); the recording stops here");
}

void InputRecorder::Poll(std::vector<InputEvent>& out) {
  const std::size_t first = out.size();
  if (_source) _source->Poll(out);
  // Updated in frames without events too, so the closing wait covers an idle end of the run.
  _lastFrame = std::int64_t(Time::FrameCount());
  if (!_started) _writtenFrame = _lastFrame;  // the script's first commands run in its first frame
  _started = true;
  if (!_file || out.size() == first) return;
  WaitUntil(_lastFrame);
  for (std::size_t i = first; i < out.size(); ++i) Write(out[i]);
  Flush();
}

void InputRecorder::Write(InputEvent event) {
  const glm::vec2 standard{float(Screen::DefaultWidth), float(Screen::DefaultHeight)};
  // On a 1080 x 1920 screen the point (540, 960) is written as (270, 480). The event is a copy, so
  // the caller's keeps its real pixels.
  event.position *= standard / Screen::Size();
  _file << InputScript::Line(event) << '\n';
  _quitWritten = _quitWritten || event.type == InputEvent::Type::Quit;
}

void InputRecorder::WaitUntil(std::int64_t frame) {
  // With _writtenFrame at 10, an event in frame 12 is preceded by "wait 2"; more events in frame
  // 12 add no wait.
  if (frame > _writtenFrame) _file << "wait " << frame - _writtenFrame << '\n';
  _writtenFrame = frame;
}

}  // namespace Engine
