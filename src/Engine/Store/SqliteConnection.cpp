/*
 * Ties SQLite handles to object lifetimes and turns failing result codes into SqliteError. A
 * statement is prepared once, then goes round Bind, Step, the column readers and Reset. Columns
 * belong to the current row, so read them after Step returns true and before the next Step or
 * Reset. A statement borrows its connection's handle, also for error messages, and must not be
 * used once the connection is gone.
 */
#include "Engine/Store/SqliteConnection.hpp"

#include <sqlite3.h>

namespace Engine {
namespace {
// The low byte of an extended code is its primary code: SQLITE_IOERR_READ, 266, becomes 10,
// SQLITE_IOERR.
[[noreturn]] void Throw(sqlite3* db, int result) {
  throw SqliteError(result & 0xff, db ? sqlite3_errmsg(db) : sqlite3_errstr(result));
}
}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : _db(db) {
  Check(sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

void SqliteStatement::Check(int result) const {
  if (result != SQLITE_OK) Throw(_db, result);
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  Check(sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
  Check(sqlite3_bind_int64(_statement, index, value));
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
  Check(sqlite3_bind_double(_statement, index, value));
  return *this;
}

bool SqliteStatement::Step() {
  const int result = sqlite3_step(_statement);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  // Resetting ends the failed run and lets go of its locks; the connection still holds the error
  // message that Throw reads next.
  sqlite3_reset(_statement);
  Throw(_db, result);
}

// Clearing the bindings makes a parameter that is not bound again NULL, not the last run's value.
// The result of sqlite3_reset is ignored because it only repeats a failure Step has already
// thrown.
void SqliteStatement::Reset() {
  sqlite3_reset(_statement);
  sqlite3_clear_bindings(_statement);
}

bool SqliteStatement::ColumnIsInteger(int column) const {
  return sqlite3_column_type(_statement, column) == SQLITE_INTEGER;
}

bool SqliteStatement::ColumnIsReal(int column) const {
  return sqlite3_column_type(_statement, column) == SQLITE_FLOAT;
}

bool SqliteStatement::ColumnIsText(int column) const {
  return sqlite3_column_type(_statement, column) == SQLITE_TEXT;
}

std::int64_t SqliteStatement::ColumnInteger(int column) const { return sqlite3_column_int64(_statement, column); }

double SqliteStatement::ColumnReal(int column) const { return sqlite3_column_double(_statement, column); }

std::string SqliteStatement::ColumnText(int column) const {
  const unsigned char* text = sqlite3_column_text(_statement, column);
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

SqliteConnection::SqliteConnection(const std::string& path) {
  const int result = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (result != SQLITE_OK) Fail(result, _db ? sqlite3_errmsg(_db) : sqlite3_errstr(result));
  // SQLite quietly opens a write-protected file for reading only; every write would then fail.
  if (sqlite3_db_readonly(_db, "main") == 1) Fail(SQLITE_READONLY, "the file cannot be written");
  sqlite3_busy_timeout(_db, kBusyTimeoutMs);
}

SqliteConnection::SqliteConnection(const std::string& path, Reading reading) {
  // The "unix-excl" file system keeps the WAL index in heap memory.
  const char* vfs = reading == Reading::Alone ? "unix-excl" : nullptr;
  // Neither mode asks for creation, so a missing file is an error and not a new, empty database.
  // Alone opens for writing, and query_only below makes SQLite refuse changes.
  const int flags = reading == Reading::Alone ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
  const int result = sqlite3_open_v2(path.c_str(), &_db, flags, vfs);
  if (result != SQLITE_OK) Fail(result, _db ? sqlite3_errmsg(_db) : sqlite3_errstr(result));
  sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(_db, kBusyTimeoutMs);
  Execute("PRAGMA query_only = 1");
}

// A constructor that throws never reaches its destructor, so the handle is closed here; SQLite
// usually gives one even when opening fails. The message is already a string of its own, since
// closing frees SQLite's text.
void SqliteConnection::Fail(int result, const std::string& message) {
  sqlite3_close_v2(_db);
  _db = nullptr;
  throw SqliteError(result & 0xff, message);
}

SqliteConnection::~SqliteConnection() { sqlite3_close_v2(_db); }

void SqliteConnection::Execute(const char* sql) {
  const int result = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) Throw(_db, result);
}

// Only the first row is read, so an integrity check with several findings yields the first one; no
// row gives an empty string.
std::string SqliteConnection::QueryText(const char* sql) {
  SqliteStatement statement(_db, sql);
  return statement.Step() ? statement.ColumnText(0) : std::string();
}

}  // namespace Engine
