#pragma once
// A program the app tests start: the real game, Xvfb, xdotool, cmake. Its
// standard output and error are read together; a child still running when
// the object goes is killed.
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace Quenlock::Testing {

class ChildProcess {
 public:
  // Starts args[0] (looked up on PATH) with the test's environment plus `env`.
  ChildProcess(std::vector<std::string> args, std::map<std::string, std::string> env = {},
               std::string workingDirectory = "");
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return _pid > 0; }
  pid_t Pid() const { return _pid; }
  // Reads output until it holds `text` (after what was read before `from`); false on a timeout or the end.
  bool ReadUntil(const std::string& text, double timeoutSeconds, std::size_t from = 0);
  // Reads to the end and waits; kills the child after the timeout. The exit
  // status, or 128 + the signal that ended it, or -1 when it had to be killed.
  int Wait(double timeoutSeconds);
  void Kill(int signal);
  const std::string& Output() const { return _output; }

 private:
  bool ReadSome(int timeoutMs);  // false at the end of the output

  pid_t _pid = -1;
  int _out = -1;
  std::string _output;
};

// Starts a program, waits for it and gives its status (see Wait) and output.
int RunProgram(std::vector<std::string> args, std::string& output, double timeoutSeconds = 120,
               std::map<std::string, std::string> env = {}, std::string workingDirectory = "");

}  // namespace Quenlock::Testing
