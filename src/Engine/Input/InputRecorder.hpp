#pragma once
// Records the player's input as an input script (docs/script-format.md) while
// passing it on: wraps the backend that reads it (the window's queue or a
// script) and writes every event it reports as a script line, with a
// "wait N" before the events of each later frame, so `--script FILE` replays
// them in the same frames. Lines are flushed every frame that has any, so a
// run that is killed keeps what it recorded. Positions are written on the
// default 540 x 960 screen whatever the window's size (the game's screen
// always has that shape), so a headless run replays a windowed one. When the recorder ends it writes
// a wait to the last frame it saw and a "quit", and a replay stops where the
// run did. A write that fails (a full disk) is logged as an error once, and
// the recording stops there.
#include <cstdint>
#include <glm/vec2.hpp>
#include <fstream>
#include <memory>
#include <string>

#include "Engine/Input/InputBackend.hpp"

namespace Engine {

class InputRecorder : public InputBackend {
 public:
  // A recorder that cannot open its file reports nothing but passes input on; IsOpen says so.
  InputRecorder(std::unique_ptr<InputBackend> source, const std::string& path, const std::string& header = "");
  ~InputRecorder() override;
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  bool IsOpen() const { return _opened; }
  void Poll(std::vector<InputEvent>& out) override;
  // Writes the ending (done by the destructor otherwise); false when any write
  // of the recording failed, so the file does not hold the whole run.
  bool Finish();

 private:
  void WaitUntil(std::int64_t frame);
  void Write(InputEvent event);
  void Flush();

  std::unique_ptr<InputBackend> _source;
  std::string _path;
  std::ofstream _file;
  bool _opened = false;
  bool _failed = false;
  std::int64_t _writtenFrame = 0;  // the frame the script has reached
  std::int64_t _lastFrame = 0;     // the last frame polled
  bool _started = false;
  bool _quitWritten = false;
};

}  // namespace Engine
