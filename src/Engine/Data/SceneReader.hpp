#pragma once
// Builds a scene from its file: { "objects": [ object nodes... ] } (see
// ObjectReader for a node). The scene is not active yet; the runtime
// activates it (Runtime::ActivateScene).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Data/LoadContext.hpp"

namespace Engine {

class Scene;

class SceneReader {
 public:
  // The scene, or nullptr when the file had errors (all of them in the context).
  static std::unique_ptr<Scene> Read(const nlohmann::json& file, std::string name, int buildIndex,
                                     LoadContext& context);
};

}  // namespace Engine
