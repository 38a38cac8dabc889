// A machine without a graphics device node is known to have no GL but the processor's.
#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Render/GraphicsDevice.hpp"
#include "TempFolder.hpp"

namespace {

#ifdef __linux__
TEST(GraphicsDevice, OnlyADeviceNodeOfAGraphicsDriverCounts) {
  const struct {
    const char* node;  // made under the folder of devices; empty: none
    bool device;
  } cases[] = {{"", false},           {"null", false},          {"dri/", false},      {"dri/card0", true},
               {"dri/renderD128", true}, {"nvidia0", true},     {"nvidiactl", true},  {"dxg", true},
               {"dri/by-path", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.node);
    Engine::Testing::TempFolder devices;
    const std::string node = c.node;
    if (node.ends_with('/')) std::filesystem::create_directories(devices.Path() / node);
    else if (!node.empty()) {
      std::filesystem::create_directories((devices.Path() / node).parent_path());
      std::ofstream(devices.Path() / node).put('\n');
    }
    EXPECT_EQ(Engine::HasGraphicsDevice(devices.Path()), c.device);
  }
}
#endif

}  // namespace
