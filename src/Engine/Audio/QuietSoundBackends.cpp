#include "Engine/Audio/QuietSoundBackends.hpp"

#include <dlfcn.h>

#include <cstdlib>

namespace Engine {
namespace {

// ALSA's error handler type: file, line, function, error, printf format, arguments.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The library OpenAL loads is this same one (one copy a process), so the
// handler set here is the one its errors go through. The handle stays open
// for the life of the process.
void DropAlsaErrors() {
  static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  using SetHandler = int (*)(AlsaErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&DropAlsaError);
}

}  // namespace

void QuietSoundBackends() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);  // 0: keep what the user set
  DropAlsaErrors();
}

}  // namespace Engine
