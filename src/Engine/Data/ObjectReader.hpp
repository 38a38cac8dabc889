#pragma once
// Builds detached object trees from object nodes:
//   { "name", "tag", "layer" (by name), "active", "position", "rotation"
//     (Euler degrees), "scale", "rect", "components": [{ "type", "enabled",
//     fields... }], "children": [...] }
// or an instance of a template, { "template": "Name", ...the same keys...,
// "overrides": [{ "path": "Child/Grandchild", "type"?, fields or object keys }] }.
// Sibling names are ids: two siblings with one name are an error, so every
// path names one object.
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
  std::unique_ptr<GameObject> Read(const nlohmann::json& node, const std::string& pointer);
  // Sibling names are ids; a second sibling of one name is an error.
  void ReportDuplicate(const std::string& pointer, const std::string& name);

 private:
  std::unique_ptr<GameObject> Start(const nlohmann::json& node, const std::string& pointer);
  void ReadProperties(GameObject& object, const nlohmann::json& node, const std::string& pointer,
                      std::initializer_list<std::string_view> reserved);
  void ReadRect(GameObject& object, const nlohmann::json& node, const std::string& pointer);
  void ReadComponents(GameObject& object, const nlohmann::json& list, const std::string& pointer);
  void ReadChildren(GameObject& object, const nlohmann::json& list, const std::string& pointer);
  void ReadOverrides(GameObject& instance, const nlohmann::json& list, const std::string& pointer);
  void ReadFields(Component& component, const nlohmann::json& node, const std::string& pointer);

  LoadContext& _context;
};

}  // namespace Engine
