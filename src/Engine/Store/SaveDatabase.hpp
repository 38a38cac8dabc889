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
// Opening never fails, and only a file that is really damaged is set aside:
// - A file that is no database (or no file: a folder, a FIFO, which is never
//   opened), or whose pages SQLite finds damaged, is moved
//   aside as "save.sqlite.corrupt-<time>" (see SaveFileAside.hpp), an error is
//   logged, and a fresh database takes its place holding every value SQLite can
//   still read from the old one, key by key.
// - A file that is fine but may not be written (write-protected, a full disk,
//   its -shm file cannot be made), or that another running copy of the game
//   uses (SaveFileLock.hpp), stays as it is: its values are read into memory,
//   where the stores live for this run, and an error says why.
// Either way PlayerNotice() then holds a sentence for the player saying what
// happened to their progress. An empty file is a new database, with a warning;
// a journal left beside the file is replayed, with a line that says so.
//
// Other programs that write the file at the same time make a write wait for
// them (SqliteConnection::kBusyTimeoutMs); a write that still fails is logged
// as an error.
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
  // What the player should be told about their save; empty when all is well.
  const std::string& PlayerNotice() const;

  static constexpr const char* kNoticeSecondCopy =
      "The game is already running in another window: progress made here is not kept";
  static constexpr const char* kNoticeReadOnly = "Your save can only be read: progress made in this run is not kept";
  static constexpr const char* kNoticeDiskFull = "The disk is full: progress made in this run is not kept";
  static constexpr const char* kNoticeCannotOpen =
      "Your save could not be opened for writing: progress made in this run is not kept";
  static constexpr const char* kNoticeRecovered =
      "Your save was damaged: it was set aside, and what could be read of it was kept";
  static constexpr const char* kNoticeSetAside = "Your save was damaged and was set aside: the game starts anew";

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
  void Open();
  static void ReportJournal(const std::string& path);
  bool TryOpen(const std::string& path, std::string& reason, int& code);
  void SetAside(const std::string& reason, bool readable);
  void PlayFromFile(const std::string& reason, const char* notice, bool readable = true);

  std::unique_ptr<SaveFileLock> _lock;  // held while a file is in use
  std::unique_ptr<SaveTables> _tables;  // null only if not even memory could be opened
  std::string _path;
  std::string _notice;
  int _batchDepth = 0;
};

}  // namespace Engine
