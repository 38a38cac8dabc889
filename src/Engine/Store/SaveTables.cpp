/*
 * Keeps typed values and preferences in two tables of one SQLite database. The constructor opens
 * and checks the file, makes the tables and prepares the statements that the read and write
 * methods reuse. A value travels as a double and is stored beside the name of its kind, which a
 * later read compares with the kind asked for. Outside BeginTransaction and CommitTransaction,
 * each write commits by itself.
 */
#include "Engine/Core/Quoted.hpp"
#include "Engine/Store/SaveTables.hpp"

#include <sqlite3.h>

#include <climits>

#include "Engine/Core/Log.hpp"

namespace Engine {
namespace {
constexpr const char* kInMemory = ":memory:";

// Returns true or throws; the result exists so that the call can stand in SaveTables' initializer
// list, between opening the connection and preparing the statements.
bool PrepareSchema(SqliteConnection& connection, const std::string& path) {
  if (path != kInMemory) {
    const std::string mode = connection.QueryText("PRAGMA journal_mode = WAL");
    if (mode != "wal") throw SqliteError(SQLITE_CANTOPEN, "journal mode stays " + mode);
  }
  // In WAL mode FULL syncs the log at every commit, so a committed value survives a power cut. The
  // setting belongs to the connection and is made at each opening.
  connection.Execute("PRAGMA synchronous = FULL");
  // SQLite may open a file it cannot write without a word (a -shm file it can only
  // read): a write transaction proves it can, before any value is trusted to it.
  if (path != kInMemory) connection.Execute("BEGIN IMMEDIATE; COMMIT");
  const std::string check = connection.QueryText("PRAGMA quick_check");
  if (check != "ok") throw SqliteError(SQLITE_CORRUPT, "integrity check: " + check);
  connection.Execute(
      "CREATE TABLE IF NOT EXISTS save_values (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL,"
      " value NOT NULL) WITHOUT ROWID;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
      " WITHOUT ROWID;");
  return true;
}

// Float takes integers too, so a stored 3 reads as 3.0, while Int refuses a real 3.0 and Bool
// refuses the integer 2.
bool FitsKind(SaveKind kind, bool isInteger, bool isReal, double value) {
  switch (kind) {
    case SaveKind::Int: return isInteger && value >= INT_MIN && value <= INT_MAX;
    case SaveKind::Bool: return isInteger && (value == 0 || value == 1);
    case SaveKind::Float: return isInteger || isReal;
  }
  return false;
}
// What a key holds that cannot be read as `kind`: another kind, or a value of
// its kind that the kind cannot take ("the int 4294967296, outside 32 bits").
std::string Held(const std::string& held, SaveKind kind, bool isInteger, double value) {
  if (held.empty()) return "no value, not " + std::string(ToString(kind));
  if (held != ToString(kind)) return held + ", not " + ToString(kind);
  if (!isInteger) return "a " + held + " that is not a number of its kind";
  const std::string number = std::to_string(static_cast<long long>(value));
  return kind == SaveKind::Int ? "the int " + number + ", outside 32 bits" : "the bool " + number + ", not 0 or 1";
}
}  // namespace

// These names are stored in the kind column: changing one would make existing rows read as another
// kind, and so as the default.
const char* ToString(SaveKind kind) {
  switch (kind) {
    case SaveKind::Int: return "int";
    case SaveKind::Bool: return "bool";
    case SaveKind::Float: return "float";
  }
  return "?";
}

// CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so one that lacks a needed column
// is found out here, when a statement naming that column fails to prepare.
SaveTables::SaveTables(const std::string& path)
    : _connection(path),
      _schemaReady(PrepareSchema(_connection, path)),
      _readValue(_connection.Handle(), "SELECT kind, value FROM save_values WHERE key = ?1"),
      _writeValue(_connection.Handle(),
                  "INSERT INTO save_values (key, kind, value) VALUES (?1, ?2, ?3)"
                  " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"),
      _readPreference(_connection.Handle(), "SELECT value FROM preferences WHERE key = ?1"),
      _writePreference(_connection.Handle(),
                       "INSERT INTO preferences (key, value) VALUES (?1, ?2)"
                       " ON CONFLICT (key) DO UPDATE SET value = excluded.value") {}

std::optional<double> SaveTables::ReadValue(std::string_view key, SaveKind kind) {
  _readValue.Reset();
  if (!_readValue.Bind(1, key).Step()) return std::nullopt;
  // Everything needed from the row is copied out before Reset, after which its columns can no
  // longer be read. That Reset also ends the read, which would otherwise keep its snapshot of the
  // database open.
  const std::string held = _readValue.ColumnText(0);
  const bool isInteger = _readValue.ColumnIsInteger(1);
  const double value = isInteger ? double(_readValue.ColumnInteger(1)) : _readValue.ColumnReal(1);
  const bool fits = held == ToString(kind) && FitsKind(kind, isInteger, _readValue.ColumnIsReal(1), value);
  _readValue.Reset();
  if (fits) return value;
  Debug::LogWarning("Save key " + Quoted(std::string(key)) + " holds " + Held(held, kind, isInteger, value) +
                    ": reading the default");
  return std::nullopt;
}

void SaveTables::WriteValue(std::string_view key, SaveKind kind, double value) {
  _writeValue.Reset();
  _writeValue.Bind(1, key).Bind(2, std::string_view(ToString(kind)));
  // The value column has no declared type, so SQLite keeps what is bound. An int 7 arrives as 7.0
  // and must go in as the integer 7, or FitsKind would refuse it later.
  if (kind == SaveKind::Float) _writeValue.Bind(3, value);
  else _writeValue.Bind(3, static_cast<std::int64_t>(value));
  _writeValue.Step();
  _writeValue.Reset();
}

std::optional<int> SaveTables::ReadPreference(std::string_view key) {
  _readPreference.Reset();
  std::optional<int> value;
  if (_readPreference.Bind(1, key).Step() && _readPreference.ColumnIsInteger(0)) {
    const std::int64_t held = _readPreference.ColumnInteger(0);
    if (held >= INT_MIN && held <= INT_MAX) value = int(held);
    else Debug::LogWarning("Preference " + Quoted(std::string(key)) + " holds " + Held("int", SaveKind::Int, true, double(held)) +
                           ": reading the default");
  }
  _readPreference.Reset();
  return value;
}

void SaveTables::WritePreference(std::string_view key, int value) {
  _writePreference.Reset();
  _writePreference.Bind(1, key).Bind(2, std::int64_t(value)).Step();
  _writePreference.Reset();
}

// IMMEDIATE takes the write lock now, so a wait for another writer happens here and not at the
// first write inside the transaction.
void SaveTables::BeginTransaction() { _connection.Execute("BEGIN IMMEDIATE"); }

void SaveTables::CommitTransaction() {
  // Autocommit is off only while a transaction is open. SQLite may roll one back itself after an
  // error such as a full disk, and a COMMIT would then fail.
  if (!sqlite3_get_autocommit(_connection.Handle())) _connection.Execute("COMMIT");
}

}  // namespace Engine
