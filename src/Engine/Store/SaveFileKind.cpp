/*
 * Sorts a path first by its file status and then, for a regular file that opens, by its first 16
 * bytes.
 */
#include "Engine/Store/SaveFileKind.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Engine {

SaveFileKind InspectSaveFile(const std::string& path) {
  std::error_code ec;
  // status() follows symbolic links, so a link to a save is judged by its target.
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return SaveFileKind::Absent;
  if (!std::filesystem::is_regular_file(status)) return SaveFileKind::NotAFile;
  std::ifstream in(path, std::ios::binary);
  if (!in) return SaveFileKind::Database;  // unreadable here: SQLite will say why
  static constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes
  char head[sizeof kHeader] = {};
  in.read(head, sizeof head);
  if (in.gcount() == 0) return SaveFileKind::Empty;
  // A 7-byte file fails on the count alone, whatever it holds: 7 is not 16.
  const bool looksRight =
      in.gcount() == std::streamsize(sizeof head) && std::equal(head, head + sizeof head, kHeader);
  return looksRight ? SaveFileKind::Database : SaveFileKind::NotADatabase;
}

}  // namespace Engine
