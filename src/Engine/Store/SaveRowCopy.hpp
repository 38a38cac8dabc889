#pragma once
// Reads what can still be read of one save database into another: the rows of
// both stores, key by key. A damaged page stops a scan; the rows beyond it are
// read by a second scan from the other end, so one bad page costs only the
// keys it holds. Internal to the save stores.
#include <string>

namespace Engine {

class SqliteConnection;

struct SaveRowCopy {
  int copied = 0;      // rows written into the target
  bool complete = true;  // false when a scan stopped at damage
};

// The target must hold the two stores' tables; a row it already has is replaced.
SaveRowCopy CopySaveRows(SqliteConnection& from, SqliteConnection& into);

// Opens the file at path only to read it and copies its rows into `into`:
// beside other connections if it can, else alone (a -shm that cannot be made);
// nothing when neither works (error says why). It leaves no -wal or -shm file
// behind that reading it made.
SaveRowCopy ReadSaveRows(const std::string& path, SqliteConnection& into, std::string& error);

}  // namespace Engine
