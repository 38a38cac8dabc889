/*
 * Reads project.json into the shared ProjectSettings, then loads scenes by it. LoadFirstScenes
 * compares against the build list that Prepare filled, so Prepare comes first.
 */
#include "Engine/Data/GameBoot.hpp"

#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Data/ProjectSettingsReader.hpp"
#include "Engine/Data/SceneManager.hpp"

namespace Engine {

bool GameBoot::Prepare(const std::string& assetsDir, RuntimeOptions& options, DataErrors& errors) {
  const bool loaded = ProjectSettingsReader::Load(assetsDir, ProjectSettings::Current(), errors);
  options.assetsDir = assetsDir;
  options.fixedDeltaTime = ProjectSettings::Current().fixedDeltaTime;
  return loaded;
}

bool GameBoot::LoadFirstScenes(const std::string& scene) {
  SceneManager& scenes = SceneManager::Get();
  if (!scenes.LoadScene(0)) return false;
  // The name is loaded only if scene 0 is not already what was asked for.
  return scene.empty() || scene == ProjectSettings::Current().scenes.front() || scenes.LoadScene(scene);
}

}  // namespace Engine
