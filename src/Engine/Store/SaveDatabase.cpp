/*
 * Opens the save file, or a substitute for it, and turns store failures into log lines and default
 * values. The constructor takes the lock, checks the file's header and lets TryOpen build the
 * SaveTables; a file judged bad is moved aside and opening is tried once more, with memory as the
 * last resort. Reads and writes then go through Guarded, which keeps an SqliteError from reaching
 * the caller. Nested batches share one transaction, tracked by _batchDepth.
 */
#include "Engine/Store/SaveDatabase.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Quoted.hpp"
#include "Engine/Store/SaveFileAside.hpp"
#include "Engine/Store/SaveFileLock.hpp"
#include "Engine/Store/SaveTables.hpp"

namespace Engine {
namespace {

// Another process holding the file, a file or folder that may not be written, a
// full disk or no memory say nothing about the file itself: it stays where it is.
bool ShouldMoveAside(const SqliteError& error, const std::string& path) {
  switch (error.Code()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_NOMEM: return false;
    default: break;
  }
  std::error_code ec;
  return path != SaveDatabase::kInMemory && std::filesystem::exists(path, ec);
}

// A file that exists and does not start like an SQLite database. It is moved
// aside before SQLite opens it, as SQLite would tidy away its -wal and -shm files.
bool IsForeignFile(const std::string& path) {
  if (path == SaveDatabase::kInMemory) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  static constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes
  char head[sizeof kHeader] = {};
  in.read(head, sizeof head);
  if (in.gcount() == 0) return false;  // an empty file is a new database
  // Fewer than 16 bytes is foreign too: a 5-byte text file gets moved aside.
  return in.gcount() < std::streamsize(sizeof head) || !std::equal(head, head + sizeof head, kHeader);
}

// Runs one store operation; a failure is logged and the caller gets the fallback.
template <typename Result, typename Operation>
Result Guarded(const std::string& what, Result fallback, Operation operation) {
  // Only SqliteError is caught; other exceptions, such as std::bad_alloc, pass through to the
  // caller.
  try {
    return operation();
  } catch (const SqliteError& error) {
    Debug::LogError("Save store: " + what + " failed: " + error.what());
    return fallback;
  }
}

template <typename T>
T Read(SaveTables* tables, std::string_view key, SaveKind kind, T fallback) {
  if (!tables) return fallback;
  return Guarded("reading " + Quoted(key), fallback, [&] {
    const std::optional<double> value = tables->ReadValue(key, kind);
    return value ? static_cast<T>(*value) : fallback;
  });
}

void Write(SaveTables* tables, std::string_view key, SaveKind kind, double value) {
  if (!tables) return;
  // Guarded needs a result to return, so writes hand it a true that is ignored.
  Guarded("writing " + Quoted(key), true, [&] {
    tables->WriteValue(key, kind, value);
    return true;
  });
}

}  // namespace

SaveDatabase::SaveDatabase(const std::string& path) : _path(path) {
  if (path != kInMemory) {
    // The lock comes before any look at the file, so a second copy does not move aside a database
    // the first is using. Unavailable does not stop the opening, as it doesn't show that another
    // process has the file.
    _lock = std::make_unique<SaveFileLock>(path);
    if (_lock->Status() == SaveFileLock::State::HeldByOther) {
      OpenInMemory("another running copy of the game is using it");
      return;
    }
  }
  std::string reason;
  // A foreign file skips TryOpen. Otherwise TryOpen decides moveAside when it fails: a busy file
  // leaves it false and goes straight to memory.
  bool moveAside = IsForeignFile(path);
  if (moveAside) reason = "file is not a database";
  else if (TryOpen(path, reason, moveAside)) return;
  if (moveAside) {
    std::string moveError;
    const std::string aside = MoveSaveFileAside(path, std::chrono::system_clock::now(), moveError);
    if (!aside.empty()) {
      Debug::LogError("Save database " + path + " could not be used (" + reason + "); moved it to " + aside +
                      " and started a fresh one");
      // The second verdict is ignored, so one start moves at most one database aside. If this
      // attempt fails too, its error becomes the reason logged below.
      bool ignored = false;
      if (TryOpen(path, reason, ignored)) return;
    } else {
      reason += "; moving it aside failed: " + moveError;
    }
  }
  OpenInMemory(reason);
}

void SaveDatabase::OpenInMemory(const std::string& reason) {
  // Logged first, while _path still names the file that could not be used.
  Debug::LogError("Save database " + _path + " could not be used (" + reason + "); saves stay in memory for this run");
  _path = kInMemory;
  _lock.reset();
  std::string error;
  bool ignored = false;
  if (!TryOpen(kInMemory, error, ignored)) Debug::LogError("Save store has no database at all: " + error);
}

bool SaveDatabase::TryOpen(const std::string& path, std::string& reason, bool& moveAside) {
  try {
    // If this throws, _tables keeps its former value, which is null during construction, and the
    // catch fills in reason and moveAside.
    _tables = std::make_unique<SaveTables>(path);
    return true;
  } catch (const SqliteError& error) {
    reason = error.what();
    moveAside = ShouldMoveAside(error, path);
    return false;
  }
}

// Defined here because unique_ptr needs the complete SaveFileLock and SaveTables types to delete
// them. Members go in reverse order of declaration, so the tables are destroyed before the lock is
// released.
SaveDatabase::~SaveDatabase() = default;

const std::string& SaveDatabase::Path() const { return _path; }

bool SaveDatabase::IsInMemory() const { return _path == kInMemory; }

int SaveDatabase::GetInt(std::string_view key, int defaultValue) {
  return Read(_tables.get(), key, SaveKind::Int, defaultValue);
}

bool SaveDatabase::GetBool(std::string_view key, bool defaultValue) {
  return Read(_tables.get(), key, SaveKind::Bool, defaultValue);
}

float SaveDatabase::GetFloat(std::string_view key, float defaultValue) {
  return Read(_tables.get(), key, SaveKind::Float, defaultValue);
}

void SaveDatabase::SetInt(std::string_view key, int value) { Write(_tables.get(), key, SaveKind::Int, value); }

void SaveDatabase::SetBool(std::string_view key, bool value) { Write(_tables.get(), key, SaveKind::Bool, value); }

void SaveDatabase::SetFloat(std::string_view key, float value) { Write(_tables.get(), key, SaveKind::Float, value); }

int SaveDatabase::GetPreference(std::string_view key, int defaultValue) {
  if (!_tables) return defaultValue;
  return Guarded("reading preference " + Quoted(key), defaultValue,
                 [&] { return _tables->ReadPreference(key).value_or(defaultValue); });
}

void SaveDatabase::SetPreference(std::string_view key, int value) {
  if (!_tables) return;
  Guarded("writing preference " + Quoted(key), true, [&] {
    _tables->WritePreference(key, value);
    return true;
  });
}

void SaveDatabase::BeginBatch() {
  // The depth is counted even without tables, so begin and end stay paired. Two nested batches
  // take it from 0 to 2 and back; only the first begin and the last end touch the database.
  if (_batchDepth++ > 0 || !_tables) return;
  Guarded("starting a batch", true, [&] {
    _tables->BeginTransaction();
    return true;
  });
}

void SaveDatabase::EndBatch() {
  if (--_batchDepth > 0 || !_tables) return;
  Guarded("committing a batch", true, [&] {
    _tables->CommitTransaction();
    return true;
  });
}

}  // namespace Engine
