/*
 * Looks in a device folder for entries that kernel graphics drivers create, by name prefix alone,
 * without opening the entries it finds.
 */
#include "Engine/Render/GraphicsDevice.hpp"

#include <string>
#include <system_error>

namespace Engine {
namespace {

// Whether `folder` holds an entry whose name starts with one of the prefixes.
bool HasEntryStartingWith(const std::filesystem::path& folder, std::initializer_list<const char*> prefixes) {
  std::error_code error;
  // With the error code in place of exceptions, a missing or unreadable folder ends the loop and
  // counts as holding no such entry.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    for (const char* prefix : prefixes)
      if (name.starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace

bool HasGraphicsDevice(const std::filesystem::path& devices) {
#ifdef __linux__
  return HasEntryStartingWith(devices / "dri", {"card", "renderD"}) ||
         HasEntryStartingWith(devices, {"nvidia", "dxg"});
#else
  (void)devices;
  return true;
#endif
}

}  // namespace Engine
