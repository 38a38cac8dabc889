/*
 * Tries once, without waiting, for a write lock on a separate lock file and records the outcome;
 * the descriptor stays open only if the lock was gained.
 */
#include "Engine/Store/SaveFileLock.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace Engine {

SaveFileLock::SaveFileLock(const std::string& databasePath) {
  _fd = open((databasePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (_fd < 0) return;
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;  // start 0, length 0: the whole file
  if (fcntl(_fd, F_SETLK, &whole) == 0) {
    _state = State::Held;
    return;
  }
  // POSIX allows either error for a lock held elsewhere.
  _state = errno == EACCES || errno == EAGAIN ? State::HeldByOther : State::Unavailable;
  close(_fd);
  _fd = -1;
}

SaveFileLock::~SaveFileLock() {
  if (_fd >= 0) close(_fd);  // closing releases the lock
}

}  // namespace Engine
