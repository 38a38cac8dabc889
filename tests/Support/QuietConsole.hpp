#pragma once
// Keeps the log off the console while it lives, and puts the console back as
// it found it, so a test that silences its lines leaves the next one as it was.
#include "Engine/Core/Log.hpp"

namespace Engine::Testing {

class QuietConsole {
 public:
  QuietConsole() : _was(Debug::ConsoleEnabled()) { Debug::SetConsoleEnabled(false); }
  ~QuietConsole() { Debug::SetConsoleEnabled(_was); }
  QuietConsole(const QuietConsole&) = delete;
  QuietConsole& operator=(const QuietConsole&) = delete;

 private:
  bool _was;
};

}  // namespace Engine::Testing
