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
// run did.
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

  bool IsOpen() const { return bool(_file); }
  void Poll(std::vector<InputEvent>& out) override;

 private:
  void WaitUntil(std::int64_t frame);
  void Write(InputEvent event);

  std::unique_ptr<InputBackend> _source;
  std::ofstream _file;
  std::int64_t _writtenFrame = 0;  // the frame the script has reached
  std::int64_t _lastFrame = 0;     // the last frame polled
  bool _started = false;
  bool _quitWritten = false;
};

}  // namespace Engine
