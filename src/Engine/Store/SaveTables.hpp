#pragma once
// The two stores' tables in one open SQLite database, with their statements
// prepared once. Internal to SaveDatabase, which guards every call: all of
// these throw SqliteError on failure.
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Store/SqliteConnection.hpp"

namespace Engine {

enum class SaveKind { Int, Bool, Float };
const char* ToString(SaveKind kind);

class SaveTables {
 public:
  // Opens the file (or ":memory:") in WAL mode with full sync, checks that it
  // is intact and makes the tables when missing. A file that is no database,
  // is damaged or holds tables of another shape throws.
  explicit SaveTables(const std::string& path);

  // The value under key, or nothing when absent. A value of another kind, or
  // out of range for it, also reads as nothing, with a warning.
  std::optional<double> ReadValue(std::string_view key, SaveKind kind);
  void WriteValue(std::string_view key, SaveKind kind, double value);
  std::optional<int> ReadPreference(std::string_view key);
  void WritePreference(std::string_view key, int value);

  SqliteConnection& Connection() { return _connection; }

  void BeginTransaction();
  void CommitTransaction();  // does nothing when no transaction is open

 private:
  SqliteConnection _connection;
  bool _schemaReady;  // made before the statements below, which need the tables
  SqliteStatement _readValue;
  SqliteStatement _writeValue;
  SqliteStatement _readPreference;
  SqliteStatement _writePreference;
};

}  // namespace Engine
