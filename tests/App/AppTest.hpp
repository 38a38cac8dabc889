#pragma once
// What the app tests share: the real game binary, the test scripts, and a
// headless run of the game.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.hpp"

namespace Quenlock::Testing {

inline const std::string kApp = QUENLOCK_APP;
inline const std::string kScripts = std::string(QUENLOCK_TEST_DATA) + "/scripts";

inline std::map<std::string, std::string> HeadlessEnvironment() {
  return {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
}

// The whole file as bytes; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The game, headless, with these options; its exit status and output.
inline int RunGame(std::vector<std::string> options, std::string& output, const std::string& app = kApp) {
  options.insert(options.begin(), {app, "--headless"});
  return RunProgram(std::move(options), output, 300, HeadlessEnvironment());
}

}  // namespace Quenlock::Testing
