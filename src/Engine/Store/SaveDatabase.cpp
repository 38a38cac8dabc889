#include "Engine/Store/SaveDatabase.hpp"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Quoted.hpp"
#include "Engine/Store/SaveFileAside.hpp"
#include "Engine/Store/SaveFileKind.hpp"
#include "Engine/Store/SaveFileLock.hpp"
#include "Engine/Store/SaveRowCopy.hpp"
#include "Engine/Store/SaveTables.hpp"

namespace Engine {
namespace {

// Only what says the file itself is broken sets it aside. Another process
// holding it, a file or folder that may not be written, a full disk, a -shm
// file that cannot be made or no memory leave it where it is.
bool IsDamage(int code) {
  switch (code) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:  // tables of another shape
      return true;
    default: return false;
  }
}

bool DiskIsFull(const std::string& path) {
  struct statvfs disk {};
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return statvfs(folder.empty() ? "." : folder.c_str(), &disk) == 0 && disk.f_bavail == 0;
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

SaveDatabase::SaveDatabase(const std::string& path) : _path(path) { Open(); }

void SaveDatabase::Open() {
  const std::string path = _path;
  std::string reason;
  int code = SQLITE_OK;
  if (path == kInMemory) {
    if (!TryOpen(kInMemory, reason, code)) Debug::LogError("Save store has no database at all: " + reason);
    return;
  }
  _lock = std::make_unique<SaveFileLock>(path);
  if (_lock->Status() == SaveFileLock::State::HeldByOther)
    return PlayFromFile("another running copy of the game is using it", kNoticeSecondCopy);
  switch (InspectSaveFile(path)) {
    case SaveFileKind::NotAFile: return SetAside("it is not a regular file", false);
    case SaveFileKind::NotADatabase: return SetAside("file is not a database", false);
    case SaveFileKind::Empty:
      Debug::LogWarning("Save database " + path + " is an empty file; starting a new save in it");
      break;
    default: break;
  }
  ReportJournal(path);
  if (TryOpen(path, reason, code)) return;
  if (IsDamage(code)) return SetAside(reason, true);
  PlayFromFile(reason, DiskIsFull(path)          ? kNoticeDiskFull
                       : code == SQLITE_READONLY ? kNoticeReadOnly
                                                 : kNoticeCannotOpen);
}

// A journal beside the file means the last run on it did not end (a kill), or
// that it belongs to another save (a file restored from a copy): SQLite cannot
// tell and replays it either way, so the log says it happened.
void SaveDatabase::ReportJournal(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path + "-wal", ec);
  if (ec || size == 0) return;
  Debug::Log("Save database " + path + ": replaying the journal " + path + "-wal (" + std::to_string(size) +
             " bytes) that a run which did not end, or another save, left beside it");
}

// The damaged file goes aside with its journal, a fresh one takes its place,
// and whatever SQLite can still read of the old one is copied into it.
void SaveDatabase::SetAside(const std::string& reason, bool readable) {
  std::string error;
  const std::string aside = MoveSaveFileAside(_path, std::chrono::system_clock::now(), error);
  int code = SQLITE_OK;
  if (aside.empty() || !TryOpen(_path, error, code)) {
    // It cannot be replaced: play from what can be read of it where it is.
    return PlayFromFile(reason + "; setting it aside failed: " + error, kNoticeCannotOpen, readable);
  }
  const SaveRowCopy recovered = readable ? ReadSaveRows(aside, _tables->Connection(), error) : SaveRowCopy{0, false};
  Debug::LogError("Save database " + _path + " could not be used (" + reason + "); moved it to " + aside +
                  ", recovered " + std::to_string(recovered.copied) + " values from it and started a fresh one");
  _notice = recovered.copied > 0 ? kNoticeRecovered : kNoticeSetAside;
}

// Plays on from a file that cannot be written (or another copy holds): its
// values are copied into memory, where this run's saves stay.
void SaveDatabase::PlayFromFile(const std::string& reason, const char* notice, bool readable) {
  const std::string file = _path;
  _path = kInMemory;
  _lock.reset();
  std::string error;
  int code = SQLITE_OK;
  if (!TryOpen(kInMemory, error, code)) {
    Debug::LogError("Save store has no database at all: " + error);
    return;
  }
  const SaveRowCopy read = readable ? ReadSaveRows(file, _tables->Connection(), error) : SaveRowCopy{0, false};
  Debug::LogError("Save database " + file + " could not be used (" + reason + "); read " +
                  std::to_string(read.copied) + " values from it, and saves stay in memory for this run");
  _notice = notice;
}

bool SaveDatabase::TryOpen(const std::string& path, std::string& reason, int& code) {
  try {
    _tables = std::make_unique<SaveTables>(path);
    return true;
  } catch (const SqliteError& error) {
    reason = error.what();
    code = error.Code();
    return false;
  }
}

// Defined here because unique_ptr needs the complete SaveFileLock and SaveTables types to delete
// them. Members go in reverse order of declaration, so the tables are destroyed before the lock is
// released.
SaveDatabase::~SaveDatabase() = default;

const std::string& SaveDatabase::Path() const { return _path; }

bool SaveDatabase::IsInMemory() const { return _path == kInMemory; }

const std::string& SaveDatabase::PlayerNotice() const { return _notice; }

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
