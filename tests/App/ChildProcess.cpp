/*
 * Runs a program as a child process and collects what it prints. The constructor joins the child's
 * standard output and error to one pipe; ReadSome takes one chunk from it, and ReadUntil and Wait
 * loop over ReadSome until their deadline. A process id or descriptor of -1 means there is none,
 * which the other methods check before they use it.
 */
#include "ChildProcess.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace Quenlock::Testing {
namespace {

using Clock = std::chrono::steady_clock;

// Never negative, since poll would take a negative timeout as "wait without limit".
int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? int(left) : 0;
}

Clock::time_point After(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> args, std::map<std::string, std::string> env,
                           std::string workingDirectory) {
  int pipeEnds[2];
  // A failure here leaves both members at -1, so Started is false and Wait gives -1.
  if (args.empty() || pipe(pipeEnds) != 0) return;
  _pid = fork();
  if (_pid == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // _exit skips the exit handlers and buffered output the child inherited from the test; 127
    // tells callers the program could not be run.
    _exit(127);
  }
  // While the parent held this end open, read would never report the end of the output.
  close(pipeEnds[1]);
  _out = pipeEnds[0];
  if (_pid < 0) {
    close(_out);
    _out = -1;
  }
}

ChildProcess::~ChildProcess() {
  if (_pid > 0) {
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
  }
  if (_out >= 0) close(_out);
}

bool ChildProcess::ReadSome(int timeoutMs) {
  if (_out < 0) return false;
  pollfd p{_out, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) <= 0) return true;  // nothing yet
  char buffer[4096];
  const ssize_t n = read(_out, buffer, sizeof buffer);
  if (n <= 0) {
    close(_out);
    _out = -1;
    return false;
  }
  _output.append(buffer, std::size_t(n));
  return true;
}

bool ChildProcess::ReadUntil(const std::string& text, double timeoutSeconds, std::size_t from) {
  const Clock::time_point deadline = After(timeoutSeconds);
  while (_output.find(text, from) == std::string::npos) {
    const int left = MillisecondsLeft(deadline);
    // At the deadline or the end of the output, one last search decides, as the final chunk may
    // have completed the text.
    if (left == 0 || !ReadSome(left)) return _output.find(text, from) != std::string::npos;
  }
  return true;
}

int ChildProcess::Wait(double timeoutSeconds) {
  if (_pid <= 0) return -1;
  const Clock::time_point deadline = After(timeoutSeconds);
  bool killed = false;
  while (ReadSome(MillisecondsLeft(deadline))) {
    if (MillisecondsLeft(deadline) == 0) {
      kill(_pid, SIGKILL);
      killed = true;
      break;
    }
  }
  int status = 0;
  waitpid(_pid, &status, 0);
  // The id may be reused once the child is reaped, so neither Kill nor the destructor may signal
  // it again.
  _pid = -1;
  if (killed) return -1;
  // An exit gives its own code; SIGKILL, signal 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void ChildProcess::Kill(int signal) {
  if (_pid > 0) kill(_pid, signal);
}

int RunProgram(std::vector<std::string> args, std::string& output, double timeoutSeconds,
               std::map<std::string, std::string> env, std::string workingDirectory) {
  ChildProcess child(std::move(args), std::move(env), std::move(workingDirectory));
  const int status = child.Wait(timeoutSeconds);
  output = child.Output();
  return status;
}

}  // namespace Quenlock::Testing
