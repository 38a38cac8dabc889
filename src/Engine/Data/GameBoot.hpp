#pragma once
// How every program boots the game on a folder of designer data: the app, the
// tests, the benchmarks. Two steps around the making of the Runtime, which
// stays the caller's (a test keeps it in its host, a benchmark times it):
//   Prepare         reads the folder's project.json into ProjectSettings::Current()
//                   and gives the options the project asks for: its assets folder
//                   and physics step. The caller adds its own (headless, seed, saves).
//   LoadFirstScenes loads build scene 0, whose root object boots the kit, and then
//                   the scene asked for, which replaces it before the first frame.
#include <string>

#include "Engine/Data/DataErrors.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {

class GameBoot {
 public:
  // False when the project settings have errors (in errors); options are filled anyway.
  static bool Prepare(const std::string& assetsDir, RuntimeOptions& options, DataErrors& errors);
  // False when a scene cannot be loaded; an empty scene (or build scene 0's name) loads scene 0 alone.
  static bool LoadFirstScenes(const std::string& scene = "");
};

}  // namespace Engine
