#pragma once
// RAII owners of an SQLite connection and its prepared statements. Internal to
// the save stores; nothing outside src/Engine/Store includes this header.
// Every failure throws SqliteError carrying SQLite's primary result code.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Core/Quoted.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The message is kept to one line: SQLite's own (an integrity report) may span several.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(Printable(message)), _code(code) {}
  int Code() const { return _code; }  // primary result code (SQLITE_NOTADB, SQLITE_BUSY, ...)

 private:
  int _code;
};

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters are numbered from 1. Text is copied by SQLite.
  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& Bind(int index, std::int64_t value);
  SqliteStatement& Bind(int index, double value);
  // Runs to the next row; false when done. Reset() makes it ready to run again.
  bool Step();
  void Reset();

  bool ColumnIsInteger(int column) const;
  bool ColumnIsReal(int column) const;
  bool ColumnIsText(int column) const;
  std::int64_t ColumnInteger(int column) const;
  double ColumnReal(int column) const;
  std::string ColumnText(int column) const;

 private:
  void Check(int result) const;
  sqlite3* _db;
  sqlite3_stmt* _statement = nullptr;
};

class SqliteConnection {
 public:
  // Opens (or creates) the file for reading and writing; the path is taken
  // literally (no URI parsing). ":memory:" opens a private in-memory database.
  // A file that can only be read throws SQLITE_READONLY. While another
  // connection writes, a statement waits up to kBusyTimeoutMs for it.
  static constexpr int kBusyTimeoutMs = 5000;
  explicit SqliteConnection(const std::string& path);

  // Opens an existing file only to read it, never writing it (nor checkpointing
  // it on close). Alone, the connection keeps its WAL index in this process's
  // memory instead of a -shm file, so it reads a file whose -shm cannot be made
  // (a full disk), but it takes the file for itself; otherwise it reads beside
  // other connections, as any reader does.
  enum class Reading { Shared, Alone };
  SqliteConnection(const std::string& path, Reading reading);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  sqlite3* Handle() const { return _db; }
  void Execute(const char* sql);
  // The single text value a pragma or query returns ("ok", "wal", ...).
  std::string QueryText(const char* sql);

 private:
  [[noreturn]] void Fail(int result, const std::string& message);  // closes, then throws

  sqlite3* _db = nullptr;
};

}  // namespace Engine
