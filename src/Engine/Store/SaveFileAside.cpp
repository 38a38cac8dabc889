/*
 * Renames an unusable database and its companions to one free, time-stamped name. The main file
 * goes first, then the companions; the first rename that fails stops the work with an empty
 * result, and files already moved stay under their new names.
 */
#include "Engine/Store/SaveFileAside.hpp"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace Engine {
namespace {
namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::string TimeStamp(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// A name counts as taken if even a companion of it exists, since a POSIX rename silently replaces
// an existing target.
bool AnyExists(const std::string& base) {
  std::error_code ec;
  if (fs::exists(base, ec)) return true;
  for (const char* suffix : kCompanions)
    if (fs::exists(base + suffix, ec)) return true;
  return false;
}

// The first "<path>.corrupt-<stamp>[-n]" that names no file yet.
std::string FreeAsideName(const std::string& path, const std::string& stamp) {
  const std::string base = path + ".corrupt-" + stamp;
  std::string name = base;
  for (int n = 2; AnyExists(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}
}  // namespace

std::string MoveSaveFileAside(const std::string& path, std::chrono::system_clock::time_point now,
                              std::string& error) {
  const std::string aside = FreeAsideName(path, TimeStamp(now));
  std::error_code ec;
  // A missing main file is no error: any leftover companions still move, and the aside name is
  // returned as usual.
  if (fs::exists(path, ec)) {
    fs::rename(path, aside, ec);
    if (ec) {
      error = ec.message();
      return {};
    }
  }
  // A leftover journal must never be replayed into the fresh database, so it goes with its file.
  for (const char* suffix : kCompanions) {
    if (!fs::exists(path + suffix, ec)) continue;
    fs::rename(path + suffix, aside + suffix, ec);
    if (ec) {
      error = "moved the database but not its " + std::string(suffix) + " file: " + ec.message();
      return {};
    }
  }
  return aside;
}

}  // namespace Engine
