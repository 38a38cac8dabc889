#pragma once
// A designer reference to a template ("template:Ball"): a parsed object tree
// kept in memory, instantiated without touching JSON again.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace Engine {

class GameObject;
class Template;

class TemplateRef {
 public:
  TemplateRef() = default;
  explicit TemplateRef(std::shared_ptr<const Template> source) : _template(std::move(source)) {}

  const Template* Get() const { return _template.get(); }
  explicit operator bool() const { return _template != nullptr; }
  bool operator==(const TemplateRef& other) const { return _template == other._template; }
  const std::string& Name() const;

  // Makes a live copy under parent (or at the scene root); create and enable
  // hooks run inside this call. Returns nullptr for an empty reference.
  GameObject* Instantiate(GameObject* parent = nullptr) const;
  GameObject* Instantiate(glm::vec3 position, glm::quat rotation, GameObject* parent = nullptr) const;

 private:
  std::shared_ptr<const Template> _template;
};

}  // namespace Engine
