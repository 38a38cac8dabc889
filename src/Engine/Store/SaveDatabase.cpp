#include "Engine/Store/SaveDatabase.hpp"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "Engine/Core/Log.hpp"
#include "Engine/Store/SaveFileAside.hpp"
#include "Engine/Store/SqliteConnection.hpp"

namespace Engine {
namespace {

enum class Kind { Int, Bool, Float };

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Int: return "int";
    case Kind::Bool: return "bool";
    case Kind::Float: return "float";
  }
  return "?";
}

// Makes the file usable: WAL journal, full sync, an intact file, both tables.
// Throws SqliteError when the file is no database or is damaged.
bool PrepareSchema(SqliteConnection& connection, const std::string& path) {
  if (path != SaveDatabase::kInMemory) {
    const std::string mode = connection.QueryText("PRAGMA journal_mode = WAL");
    if (mode != "wal") throw SqliteError(SQLITE_CANTOPEN, "journal mode stays " + mode);
  }
  connection.Execute("PRAGMA synchronous = FULL");
  const std::string check = connection.QueryText("PRAGMA quick_check");
  if (check != "ok") throw SqliteError(SQLITE_CORRUPT, "integrity check: " + check);
  connection.Execute(
      "CREATE TABLE IF NOT EXISTS save_values (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL,"
      " value NOT NULL) WITHOUT ROWID;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
      " WITHOUT ROWID;");
  return true;
}

// Another process holding the file, a full disk or no memory say nothing about
// the file itself: it stays where it is.
bool ShouldMoveAside(const SqliteError& error, const std::string& path) {
  const int code = error.Code();
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_FULL || code == SQLITE_NOMEM) return false;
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
  return in.gcount() < std::streamsize(sizeof head) || !std::equal(head, head + sizeof head, kHeader);
}

}  // namespace

// Members are made in order: the schema is ready before the statements are prepared.
struct SaveDatabase::Store {
  explicit Store(const std::string& path) : connection(path), schemaReady(PrepareSchema(connection, path)) {}

  SqliteConnection connection;
  bool schemaReady;
  SqliteStatement readValue{connection.Handle(), "SELECT kind, value FROM save_values WHERE key = ?1"};
  SqliteStatement writeValue{connection.Handle(),
                             "INSERT INTO save_values (key, kind, value) VALUES (?1, ?2, ?3)"
                             " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"};
  SqliteStatement readPreference{connection.Handle(), "SELECT value FROM preferences WHERE key = ?1"};
  SqliteStatement writePreference{connection.Handle(),
                                  "INSERT INTO preferences (key, value) VALUES (?1, ?2)"
                                  " ON CONFLICT (key) DO UPDATE SET value = excluded.value"};

  template <typename T>
  T Get(std::string_view key, Kind kind, T fallback);
  void Set(std::string_view key, Kind kind, double value);
  std::optional<double> ReadValue(std::string_view key, Kind kind);
  void WriteValue(std::string_view key, Kind kind, double value);
  std::optional<double> ReadPreference(std::string_view key);
  void WritePreference(std::string_view key, int value);
};

namespace {
// Runs one store operation; a failure is logged and the caller gets the fallback.
template <typename Result, typename Operation>
Result Guarded(const std::string& what, Result fallback, Operation operation) {
  try {
    return operation();
  } catch (const SqliteError& error) {
    Debug::LogError("Save store: " + what + " failed: " + error.what());
    return fallback;
  }
}
}  // namespace

template <typename T>
T SaveDatabase::Store::Get(std::string_view key, Kind kind, T fallback) {
  return Guarded("reading \"" + std::string(key) + "\"", fallback, [&] {
    const std::optional<double> value = ReadValue(key, kind);
    return value ? static_cast<T>(*value) : fallback;
  });
}

void SaveDatabase::Store::Set(std::string_view key, Kind kind, double value) {
  Guarded("writing \"" + std::string(key) + "\"", true, [&] {
    WriteValue(key, kind, value);
    return true;
  });
}

std::optional<double> SaveDatabase::Store::ReadValue(std::string_view key, Kind kind) {
  readValue.Reset();
  if (!readValue.Bind(1, key).Step()) return std::nullopt;
  const std::string held = readValue.ColumnText(0);
  const bool integer = readValue.ColumnIsInteger(1);
  const double value = integer ? double(readValue.ColumnInteger(1)) : readValue.ColumnReal(1);
  bool fits = held == KindName(kind) && (integer || (kind == Kind::Float && readValue.ColumnIsReal(1)));
  if (fits && kind == Kind::Int) fits = value >= INT_MIN && value <= INT_MAX;
  if (fits && kind == Kind::Bool) fits = value == 0 || value == 1;
  readValue.Reset();
  if (fits) return value;
  Debug::LogWarning("Save key \"" + std::string(key) + "\" holds " + (held.empty() ? "no value" : held) +
                    ", not " + KindName(kind) + ": reading the default");
  return std::nullopt;
}

void SaveDatabase::Store::WriteValue(std::string_view key, Kind kind, double value) {
  writeValue.Reset();
  writeValue.Bind(1, key).Bind(2, std::string_view(KindName(kind)));
  if (kind == Kind::Float) writeValue.Bind(3, value);
  else writeValue.Bind(3, static_cast<std::int64_t>(value));
  writeValue.Step();
  writeValue.Reset();
}

std::optional<double> SaveDatabase::Store::ReadPreference(std::string_view key) {
  readPreference.Reset();
  std::optional<double> value;
  if (readPreference.Bind(1, key).Step() && readPreference.ColumnIsInteger(0)) {
    const std::int64_t held = readPreference.ColumnInteger(0);
    if (held >= INT_MIN && held <= INT_MAX) value = double(held);
  }
  readPreference.Reset();
  return value;
}

void SaveDatabase::Store::WritePreference(std::string_view key, int value) {
  writePreference.Reset();
  writePreference.Bind(1, key).Bind(2, std::int64_t(value)).Step();
  writePreference.Reset();
}

SaveDatabase::SaveDatabase(const std::string& path) : _path(path) {
  std::string reason;
  bool moveAside = IsForeignFile(path);
  if (moveAside) reason = "file is not a database";
  else if (TryOpen(path, reason, moveAside)) return;
  if (moveAside) {
    std::string moveError;
    const std::string aside = MoveSaveFileAside(path, std::chrono::system_clock::now(), moveError);
    if (!aside.empty()) {
      Debug::LogError("Save database " + path + " could not be used (" + reason + "); moved it to " + aside +
                      " and started a fresh one");
      bool ignored = false;
      if (TryOpen(path, reason, ignored)) return;
    } else {
      reason += "; moving it aside failed: " + moveError;
    }
  }
  Debug::LogError("Save database " + path + " could not be used (" + reason + "); saves stay in memory for this run");
  _path = kInMemory;
  bool ignored = false;
  if (!TryOpen(kInMemory, reason, ignored)) Debug::LogError("Save store has no database at all: " + reason);
}

bool SaveDatabase::TryOpen(const std::string& path, std::string& reason, bool& moveAside) {
  try {
    _store = std::make_unique<Store>(path);
    return true;
  } catch (const SqliteError& error) {
    reason = error.what();
    moveAside = ShouldMoveAside(error, path);
    return false;
  }
}

SaveDatabase::~SaveDatabase() = default;

const std::string& SaveDatabase::Path() const { return _path; }

bool SaveDatabase::IsInMemory() const { return _path == kInMemory; }

int SaveDatabase::GetInt(std::string_view key, int defaultValue) {
  return _store ? _store->Get(key, Kind::Int, defaultValue) : defaultValue;
}

bool SaveDatabase::GetBool(std::string_view key, bool defaultValue) {
  return _store ? _store->Get(key, Kind::Bool, defaultValue) : defaultValue;
}

float SaveDatabase::GetFloat(std::string_view key, float defaultValue) {
  return _store ? _store->Get(key, Kind::Float, defaultValue) : defaultValue;
}

void SaveDatabase::SetInt(std::string_view key, int value) {
  if (_store) _store->Set(key, Kind::Int, value);
}

void SaveDatabase::SetBool(std::string_view key, bool value) {
  if (_store) _store->Set(key, Kind::Bool, value);
}

void SaveDatabase::SetFloat(std::string_view key, float value) {
  if (_store) _store->Set(key, Kind::Float, value);
}

int SaveDatabase::GetPreference(std::string_view key, int defaultValue) {
  if (!_store) return defaultValue;
  return Guarded("reading preference \"" + std::string(key) + "\"", defaultValue, [&] {
    const std::optional<double> value = _store->ReadPreference(key);
    return value ? static_cast<int>(*value) : defaultValue;
  });
}

void SaveDatabase::SetPreference(std::string_view key, int value) {
  if (!_store) return;
  Guarded("writing preference \"" + std::string(key) + "\"", true, [&] {
    _store->WritePreference(key, value);
    return true;
  });
}

void SaveDatabase::BeginBatch() {
  if (_batchDepth++ > 0 || !_store) return;
  Guarded("starting a batch", true, [&] {
    _store->connection.Execute("BEGIN IMMEDIATE");
    return true;
  });
}

void SaveDatabase::EndBatch() {
  if (--_batchDepth > 0 || !_store) return;
  Guarded("committing a batch", true, [&] {
    if (!sqlite3_get_autocommit(_store->connection.Handle())) _store->connection.Execute("COMMIT");
    return true;
  });
}

}  // namespace Engine
