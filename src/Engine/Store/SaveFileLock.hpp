#pragma once
// Keeps a second running copy of the game off a save database that one copy
// already uses: a POSIX record lock on "<database>.lock", held for as long as
// the lock object lives. The kernel drops it when the process ends, however it
// ends, so a killed game never leaves its folder locked.
//
// The lock belongs to the process: two databases opened on one file inside a
// process (tests do that) do not keep each other out, and the first of them to
// close drops the lock for both.
#include <string>

namespace Engine {

class SaveFileLock {
 public:
  enum class State {
    Held,        // this process holds the lock
    HeldByOther, // another running process holds it
    Unavailable  // no lock file could be made (the database itself will tell why)
  };

  explicit SaveFileLock(const std::string& databasePath);
  ~SaveFileLock();
  SaveFileLock(const SaveFileLock&) = delete;
  SaveFileLock& operator=(const SaveFileLock&) = delete;

  State Status() const { return _state; }

 private:
  int _fd = -1;
  State _state = State::Unavailable;
};

}  // namespace Engine
