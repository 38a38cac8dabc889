#pragma once
// Reads assets/project.json:
//   { "scenes": ["Splash", "Game"],          build list, index 0 first
//     "layers": ["Default", "", "Ball"],     names by layer number (at most 32; "" = unused)
//     "tags": ["Ball", "Brick"],             besides "Untagged"
//     "ignoredCollisions": [["Ball", "Ball"]], layer pairs that do not collide
//     "fixedDeltaTime": 0.016666667, "gravity": [0, -9.81],
//     "referenceResolution": [1080, 1920], "defaultEase": "OutQuad",
//     "fontPath": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" }
// Every key is optional; what is left out keeps the defaults of ProjectSettings.
#include <filesystem>

#include "Engine/Data/DataErrors.hpp"
#include "Engine/Data/ProjectSettings.hpp"

namespace Engine {

class ProjectSettingsReader {
 public:
  static constexpr const char* kFileName = "project.json";

  // Reads root/project.json into settings; false (settings untouched) when it has errors.
  // Loading into ProjectSettings::Current() also hands its ease to the tweens (SetDefaultEase).
  static bool Load(const std::filesystem::path& root, ProjectSettings& settings, DataErrors& errors);
};

}  // namespace Engine
