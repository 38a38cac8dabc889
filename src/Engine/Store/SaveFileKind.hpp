#pragma once
// What lies at a save database's path, found without opening it as a database
// (and without blocking: a FIFO or a device is never opened).
#include <string>

namespace Engine {

enum class SaveFileKind {
  Absent,         // nothing there: a new database will be made
  Empty,          // a file of 0 bytes: SQLite takes it as a new database
  Database,       // starts like an SQLite database (it may still be damaged inside)
  NotADatabase,   // a file that does not start like one
  NotAFile        // a folder, FIFO, device or socket
};

SaveFileKind InspectSaveFile(const std::string& path);

}  // namespace Engine
