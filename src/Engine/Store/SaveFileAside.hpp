#pragma once
// Moves a save database that cannot be used out of the way, with its -wal and
// -shm companions, so a fresh one can take its place and the old one stays
// available for inspection. Nothing is deleted or overwritten.
#include <chrono>
#include <string>

namespace Engine {

// Renames "<path>" to "<path>.corrupt-<UTC time>" (and "<path>-wal" to
// "<path>.corrupt-<UTC time>-wal", likewise -shm), adding "-2", "-3", ... to
// the time when that name is taken. Returns the new name of the main file, or
// an empty string when it could not be moved (error holds why).
std::string MoveSaveFileAside(const std::string& path, std::chrono::system_clock::time_point now,
                              std::string& error);

}  // namespace Engine
