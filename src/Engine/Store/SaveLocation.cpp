/*
 * Turns the save option and the environment into the path to open. Folder only chooses a name and
 * touches no disk; DatabasePath creates the folder and replaces every failure with the in-memory
 * path, so its result is not empty.
 */
#include "Engine/Store/SaveLocation.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "Engine/Core/Log.hpp"
#include "Engine/Store/SaveDatabase.hpp"

namespace Engine {
namespace {
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable reads like an empty one, so both fall through to the next choice.
  return value ? value : "";
}
}  // namespace

std::string SaveLocation::Folder(const std::string& saveDirOption) {
  if (!saveDirOption.empty()) return saveDirOption;
  if (std::string dir = Environment("QUENLOCK_SAVE_DIR"); !dir.empty()) return dir;
  if (std::string xdg = Environment("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') return xdg + "/quenlock";
  if (std::string home = Environment("HOME"); !home.empty()) return home + "/.local/share/quenlock";
  return {};
}

std::string SaveLocation::DatabasePath(const std::string& saveDirOption) {
  const std::string folder = Folder(saveDirOption);
  // Tested before create_directories, which would otherwise make a real folder of that name.
  if (folder == SaveDatabase::kInMemory) return SaveDatabase::kInMemory;
  if (folder.empty()) {
    Debug::LogError("No folder for the save database (HOME is not set); saves stay in memory for this run");
    return SaveDatabase::kInMemory;
  }
  std::error_code ec;
  // A folder that already exists sets no error.
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    Debug::LogError("Save folder " + folder + " could not be made (" + ec.message() +
                    "); saves stay in memory for this run");
    return SaveDatabase::kInMemory;
  }
  return (std::filesystem::path(folder) / SaveDatabase::kFileName).string();
}

}  // namespace Engine
