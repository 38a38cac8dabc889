#include "Engine/Store/SaveRowCopy.hpp"

#include <filesystem>
#include <set>
#include <vector>

#include "Engine/Store/SqliteConnection.hpp"

namespace Engine {
namespace {

struct Table {
  const char* forward;
  const char* backward;
  const char* insert;
};

// Both tables read as (key, kind, value); the preferences have no kind.
constexpr Table kTables[] = {
    {"SELECT key, kind, value FROM save_values ORDER BY key",
     "SELECT key, kind, value FROM save_values ORDER BY key DESC",
     "INSERT OR REPLACE INTO save_values (key, kind, value) VALUES (?1, ?2, ?3)"},
    {"SELECT key, NULL, value FROM preferences ORDER BY key",
     "SELECT key, NULL, value FROM preferences ORDER BY key DESC",
     "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?3)"},
};

void CopyRow(SqliteStatement& row, SqliteStatement& insert) {
  insert.Reset();
  insert.Bind(1, row.ColumnText(0));
  if (row.ColumnIsText(1)) insert.Bind(2, row.ColumnText(1));
  if (row.ColumnIsReal(2)) insert.Bind(3, row.ColumnReal(2));
  else insert.Bind(3, row.ColumnInteger(2));
  insert.Step();
  insert.Reset();
}

// Copies rows in the scan's order until its end, damage, or a key copied before.
bool Scan(SqliteConnection& from, const char* sql, SqliteStatement& insert, std::set<std::string>& seen,
          SaveRowCopy& result) {
  try {
    SqliteStatement row(from.Handle(), sql);
    while (row.Step()) {
      if (!seen.insert(row.ColumnText(0)).second) return true;
      CopyRow(row, insert);
      ++result.copied;
    }
    return true;
  } catch (const SqliteError&) {
    return false;  // a damaged page, or a table the file never had
  }
}

// The -wal and -shm files that reading a database had to make, removed again
// once it is done (a journal only while it holds nothing).
class MadeByReading {
 public:
  explicit MadeByReading(const std::string& path) {
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"})
      if (!std::filesystem::exists(path + suffix, ec)) _files.push_back(path + suffix);
  }
  ~MadeByReading() {
    std::error_code ec;
    for (const std::string& file : _files)
      if (!file.ends_with("-wal") || std::filesystem::file_size(file, ec) == 0) std::filesystem::remove(file, ec);
  }
  MadeByReading(const MadeByReading&) = delete;
  MadeByReading& operator=(const MadeByReading&) = delete;

 private:
  std::vector<std::string> _files;
};

}  // namespace

SaveRowCopy CopySaveRows(SqliteConnection& from, SqliteConnection& into) {
  SaveRowCopy result;
  into.Execute("BEGIN");  // one commit for all the rows, not one each
  for (const Table& table : kTables) {
    SqliteStatement insert(into.Handle(), table.insert);
    std::set<std::string> seen;
    if (Scan(from, table.forward, insert, seen, result)) continue;
    result.complete = false;
    Scan(from, table.backward, insert, seen, result);
  }
  into.Execute("COMMIT");
  return result;
}

SaveRowCopy ReadSaveRows(const std::string& path, SqliteConnection& into, std::string& error) {
  const MadeByReading tidy(path);
  for (auto reading : {SqliteConnection::Reading::Shared, SqliteConnection::Reading::Alone}) {
    try {
      SqliteConnection from(path, reading);
      from.QueryText("SELECT count(*) FROM sqlite_master");  // the first read is where a missing -shm shows
      return CopySaveRows(from, into);
    } catch (const SqliteError& failure) {
      error = failure.what();
    }
  }
  return {0, false};
}

}  // namespace Engine
