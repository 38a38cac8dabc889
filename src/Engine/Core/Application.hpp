#pragma once
// The application as a whole: quitting, focus, opening web addresses.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Application {
 public:
  // Asks the main loop to end after the current frame.
  static void Quit();
  static bool IsQuitRequested();

  // The folder of the running executable (symbolic links followed); empty when unknown.
  static std::filesystem::path ExecutableFolder();

  // Opens an http or https address in the system browser (xdg-open, started
  // directly, never through a shell). Anything else is refused with a warning.
  // Returns whether the address was handed to the opener.
  static bool OpenURL(std::string_view url);
  static bool IsOpenableUrl(std::string_view url);
  // Replaces the opener (tests record instead of starting a browser); empty restores the default.
  static void SetUrlOpener(std::function<bool(const std::string&)> opener);

 private:
  friend class Runtime;
  static void ResetQuit();
};

}  // namespace Engine
