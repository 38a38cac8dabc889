#include "VirtualDisplay.hpp"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <filesystem>
#include <thread>
#include <vector>

#include "AppTest.hpp"

namespace Quenlock::Testing {
namespace {

namespace fs = std::filesystem;

// The big-endian 32-bit field `index` of the screen file's header.
std::uint32_t HeaderField(const std::string& bytes, int index) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + index * 4;
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

// The process that holds display `number`, from its lock file; 0 when none does.
pid_t LockHolder(int number) {
  try {
    return pid_t(std::stol(ReadFile("/tmp/.X" + std::to_string(number) + "-lock")));
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  for (int number = 90 + getpid() % 100; number < 290 && !_server; ++number) {
    if (fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
    const std::string name = ":" + std::to_string(number);
    auto server = std::make_unique<ChildProcess>(std::vector<std::string>{
        "Xvfb", name, "-screen", "0", screen, "-nolisten", "tcp", "-fbdir", _frames.Path().string()});
    for (int wait = 0; wait < 100 && server->Started(); ++wait) {
      // The display is ours once its lock names our server: another test may
      // have started one on the same number a moment before.
      if (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) && LockHolder(number) == server->Pid()) {
        _server = std::move(server);
        _name = name;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!_server) _why = server->Output();
  }
}

VirtualDisplay::~VirtualDisplay() {
  if (!_server) return;
  _server->Kill(SIGTERM);  // Xvfb then removes its lock and socket
  _server->Wait(10);
}

std::map<std::string, std::string> VirtualDisplay::Environment() const {
  return {{"DISPLAY", _name}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"},
          {"ASAN_OPTIONS", "detect_leaks=0"}};
}

// The screen file is an X window dump: a header of 32-bit fields, the
// colour map, then the pixels, 32 bits each in the server's byte order.
std::optional<Engine::Image> VirtualDisplay::Grab() const {
  const std::string bytes = ReadFile(_frames.Path() / "Xvfb_screen0");
  if (bytes.size() < 100) return std::nullopt;
  const std::uint32_t headerSize = HeaderField(bytes, 0), width = HeaderField(bytes, 4),
                      height = HeaderField(bytes, 5), lsbFirst = HeaderField(bytes, 7) == 0,
                      bitsPerPixel = HeaderField(bytes, 11), bytesPerLine = HeaderField(bytes, 12),
                      colours = HeaderField(bytes, 19);
  const std::size_t start = std::size_t(headerSize) + std::size_t(colours) * 12;
  if (bitsPerPixel != 32 || !lsbFirst || bytes.size() < start + std::size_t(bytesPerLine) * height) return std::nullopt;
  Engine::Image image;
  image.width = int(width);
  image.height = int(height);
  image.rgba.resize(std::size_t(width) * height * 4);
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x) {
      const char* pixel = &bytes[start + std::size_t(y) * bytesPerLine + x * 4];  // blue, green, red, unused
      std::uint8_t* out = &image.rgba[(std::size_t(y) * width + x) * 4];
      out[0] = std::uint8_t(pixel[2]), out[1] = std::uint8_t(pixel[1]), out[2] = std::uint8_t(pixel[0]), out[3] = 255;
    }
  return image;
}

bool VirtualDisplay::CanRun(const std::string& program) {
  std::string output;
  return RunProgram({program, "-version"}, output, 10) != 127;
}

}  // namespace Quenlock::Testing
