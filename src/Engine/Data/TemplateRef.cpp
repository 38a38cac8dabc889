/*
 * Turns a shared template into live objects: the template makes a detached copy and AdoptCopy puts
 * it under the parent.
 */
#include "Engine/Data/TemplateRef.hpp"

#include "Engine/Data/Instantiate.hpp"
#include "Engine/Data/Template.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace Engine {

const std::string& TemplateRef::Name() const {
  // Name returns a reference, so the empty name needs static storage to outlive the call.
  static const std::string none;
  return _template ? _template->Name() : none;
}

GameObject* TemplateRef::Instantiate(GameObject* parent) const {
  return _template ? AdoptCopy(_template->MakeCopy(), parent) : nullptr;
}

GameObject* TemplateRef::Instantiate(glm::vec3 position, glm::quat rotation, GameObject* parent) const {
  return _template ? AdoptCopy(_template->MakeCopy(), parent, &position, &rotation) : nullptr;
}

}  // namespace Engine
