/*
 * Builds a scene from parsed JSON in two passes: the root objects are read first, then their
 * references are resolved, since a path may name an object that comes later in the file. Reading
 * goes on after an error to collect more of them, but a single one discards the scene.
 */
#include "Engine/Core/Quoted.hpp"
#include "Engine/Data/SceneReader.hpp"

#include "Engine/Data/JsonPointer.hpp"
#include "Engine/Data/ObjectReader.hpp"
#include "Engine/Data/ReferenceResolver.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Scene.hpp"

namespace Engine {

std::unique_ptr<Scene> SceneReader::Read(const nlohmann::json& file, std::string name, int buildIndex,
                                         LoadContext& context) {
  // Errors already in the context, from before this call, do not count against the scene.
  const std::size_t errorsBefore = context.errors.Count();
  if (!file.is_object() || !file.contains("objects") || !file["objects"].is_array()) {
    context.errors.Add("", "wrong kind: expected a scene { \"objects\": [...] }");
    return nullptr;
  }
  for (auto it = file.begin(); it != file.end(); ++it)
    if (it.key() != "objects")
      context.errors.Add(JsonPointer::Append("", it.key()), "unknown field " + Quoted(it.key()) + " on a scene");
  auto scene = std::make_unique<Scene>(std::move(name), buildIndex);
  ObjectReader reader(context);
  const nlohmann::json& objects = file["objects"];
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (auto root = reader.Read(objects[i], JsonPointer::Append("/objects", i))) scene->AddRoot(std::move(root));
  // Needs the roots to be in the scene already, as paths start from them.
  ReferenceResolver(scene->Roots(), context).ResolveAll();
  if (context.errors.Count() != errorsBefore) return nullptr;
  return scene;
}

}  // namespace Engine
