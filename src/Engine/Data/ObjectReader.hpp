#pragma once
// Builds detached object trees from object nodes:
//   { "name", "tag", "layer" (by name), "active", "position", "rotation"
//     (Euler degrees), "scale", "rect", "components": [{ "type", "enabled",
//     fields... }], "children": [...] }
// or an instance of a template, { "template": "Name", ...the same keys...,
// "overrides": [{ "path": "Child/Grandchild", "type"?, fields or object keys }] }.
// Override paths start below the instance's root ("." is the root itself);
// see ReferenceResolver for paths.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Data/LoadContext.hpp"

namespace Engine {

class GameObject;

class ObjectReader {
 public:
  explicit ObjectReader(LoadContext& context) : _context(context) {}

  // nullptr only when the node is no object at all; other errors are collected.
  // Object and component references stay pending in the context.
  std::unique_ptr<GameObject> Read(const nlohmann::json& node, const std::string& pointer);
  // A template file's tree with its references resolved; the root is named
  // defaultName unless the node names it.
  std::unique_ptr<GameObject> ReadTemplate(const nlohmann::json& node, const std::string& defaultName);

 private:
  std::unique_ptr<GameObject> Start(const nlohmann::json& node, const std::string& pointer);
  void ReadProperties(GameObject& object, const nlohmann::json& node, const std::string& pointer,
                      std::initializer_list<std::string_view> reserved);
  void ReadRect(GameObject& object, const nlohmann::json& node, const std::string& pointer);
  void ReadComponents(GameObject& object, const nlohmann::json& list, const std::string& pointer);
  void ReadChildren(GameObject& object, const nlohmann::json& list, const std::string& pointer);
  void ReadOverrides(GameObject& instance, const nlohmann::json& list, const std::string& pointer);
  void ReadOverride(GameObject& instance, const nlohmann::json& entry, const std::string& pointer);
  void ReadFields(Component& component, const nlohmann::json& node, const std::string& pointer);

  LoadContext& _context;
};

}  // namespace Engine
