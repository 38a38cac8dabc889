#pragma once
// Where the save database lives. The folder is, first found wins:
//   1. the runtime's saveDir option (the --save-dir command-line option),
//   2. the QUENLOCK_SAVE_DIR environment variable,
//   3. $XDG_DATA_HOME/quenlock (when XDG_DATA_HOME is an absolute path),
//   4. $HOME/.local/share/quenlock.
// A folder of ":memory:" keeps the stores in memory (tests).
#include <string>

namespace Engine {

class SaveLocation {
 public:
  // The folder by the rules above; empty when none can be found (no HOME).
  static std::string Folder(const std::string& saveDirOption);
  // The database path in that folder, creating the folder when missing.
  // Gives ":memory:" for the in-memory folder, and (with an error logged)
  // when no folder can be found or made.
  static std::string DatabasePath(const std::string& saveDirOption);
};

}  // namespace Engine
