#pragma once
// The player's saved state: one SQLite database holding the key-value save
// store (int, bool and float values by key) and the preferences store (ints by
// key). The two stores are separate: the same key may exist in both.
//
// Durability: the database runs in WAL mode with full sync, and every write
// outside a batch is its own committed transaction, so a crash or a kill loses
// no write that returned. Inside a SaveBatch the writes become durable together
// when the outermost batch ends.
//
// Opening never fails. A database that is corrupt or cannot be opened is moved
// aside as "save.sqlite.corrupt-<time>" (see SaveFileAside.hpp), an error is
// logged and a fresh database takes its place. When no file can be used at all
// (an unwritable folder or file, a database another process holds locked) an
// error is logged once and the stores live in memory for this run, starting
// from defaults.
//
// One running copy of the game per file: while one process has the database
// open, another that opens it says so in that error and keeps its saves in
// memory (SaveFileLock.hpp). Other programs that write the file at the same
// time make a write wait for them (SqliteConnection::kBusyTimeoutMs); a write
// that still fails is logged as an error.
//
// Keys are any text; they are always bound as statement parameters.
// Main thread only.
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class SaveFileLock;
class SaveTables;

class SaveDatabase {
 public:
  static constexpr const char* kFileName = "save.sqlite";
  static constexpr const char* kInMemory = ":memory:";

  explicit SaveDatabase(const std::string& path);  // a file path, or kInMemory
  ~SaveDatabase();
  SaveDatabase(const SaveDatabase&) = delete;
  SaveDatabase& operator=(const SaveDatabase&) = delete;

  // The file in use; kInMemory when the stores live in memory.
  const std::string& Path() const;
  bool IsInMemory() const;

  // Key-value save store. A key that is absent, or holds another type than the
  // one asked for (this logs a warning), reads as the default.
  int GetInt(std::string_view key, int defaultValue);
  bool GetBool(std::string_view key, bool defaultValue);
  float GetFloat(std::string_view key, float defaultValue);
  // A write replaces whatever the key held, whatever its type.
  void SetInt(std::string_view key, int value);
  void SetBool(std::string_view key, bool value);
  void SetFloat(std::string_view key, float value);

  // Preferences store.
  int GetPreference(std::string_view key, int defaultValue);
  void SetPreference(std::string_view key, int value);

 private:
  friend class SaveBatch;
  void BeginBatch();
  void EndBatch();
  bool TryOpen(const std::string& path, std::string& reason, bool& moveAside);
  void OpenInMemory(const std::string& reason);  // logs why the file is not used

  std::unique_ptr<SaveFileLock> _lock;  // held while a file is in use
  std::unique_ptr<SaveTables> _tables;  // null only if not even memory could be opened
  std::string _path;
  int _batchDepth = 0;
};

}  // namespace Engine
