/*
 * Keeps the quit flag, finds the executable's folder and opens web addresses. OpenURL passes an
 * address on only after IsOpenableUrl accepts it, then gives it to the opener set by SetUrlOpener
 * or, with none set, to xdg-open in a child process. The flag and the opener are function-local
 * statics, shared by the whole process.
 */
#include "Engine/Core/Quoted.hpp"
#include "Engine/Core/Application.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "Engine/Core/Log.hpp"

extern char** environ;

namespace Engine {
namespace {

bool& QuitFlag() {
  static bool flag = false;
  return flag;
}

std::function<bool(const std::string&)>& Opener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // tolower is undefined for negative char values, hence the casts.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// Starts xdg-open with the address as its single argument and does not wait for the browser.
bool LaunchWithXdgOpen(const std::string& url) {
  // posix_spawnp wants argv strings that are not const, so both are copied into writable storage.
  char program[] = "xdg-open";
  std::string argument = url;
  char* argv[] = {program, argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
    Debug::LogWarning("Could not start xdg-open to open " + url);
    return false;
  }
  // Reap the launcher off the main thread so it never lingers as a zombie.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace

void Application::Quit() { QuitFlag() = true; }
bool Application::IsQuitRequested() { return QuitFlag(); }
void Application::ResetQuit() { QuitFlag() = false; }

std::filesystem::path Application::ExecutableFolder() {
  // With an error_code a failed read is reported here and does not throw.
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

bool Application::IsOpenableUrl(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
  else return false;
  // Something must follow the scheme, and a third slash would mean an empty host.
  if (rest.empty() || rest.front() == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // Refuses control characters, spaces and DEL. The unsigned value keeps UTF-8 bytes from 0x80
    // up from comparing as negative and being refused with them.
    return u <= 0x20 || u == 0x7f;
  });
}

bool Application::OpenURL(std::string_view url) {
  const std::string address(url);
  if (!IsOpenableUrl(url)) {
    Debug::LogWarning("Refused to open " + Quoted(address) + ": only http and https addresses are opened");
    return false;
  }
  return Opener() ? Opener()(address) : LaunchWithXdgOpen(address);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
  Opener() = std::move(opener);
}

}  // namespace Engine
