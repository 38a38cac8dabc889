#pragma once
// Whether the machine has a graphics device that a GL driver could draw on.
// Without one (a virtual display, a server, a container with no card passed
// in) the accelerated renderer can only rasterise on the processor, which
// the window does better itself: there is no need to load and start the GL
// driver to find that out (about a quarter of the start of the game).
#include <filesystem>

namespace Engine {

// On Linux: a device node under `devices` of a kernel graphics driver
// (dri/card*, dri/renderD*, nvidia*, dxg). Elsewhere always true: the
// renderer is made and asked.
bool HasGraphicsDevice(const std::filesystem::path& devices = "/dev");

}  // namespace Engine
