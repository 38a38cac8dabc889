/*
 * Pairs a prototype tree with the field cache described from it; MakeCopy needs both and returns
 * null without a tree.
 */
#include "Engine/Data/Template.hpp"

#include "Engine/Scene/GameObject.hpp"

namespace Engine {

Template::Template(std::string name) : _name(std::move(name)) {}
Template::~Template() = default;

void Template::SetPrototype(std::unique_ptr<GameObject> prototype) {
  _prototype = std::move(prototype);
  // The cache belongs to this tree alone, so replacing the tree must rebuild it.
  _fields = _prototype ? ObjectCopier::Describe(*_prototype) : FieldCache();
}

std::unique_ptr<GameObject> Template::MakeCopy() const {
  return _prototype ? ObjectCopier::Copy(*_prototype, &_fields) : nullptr;
}

void Template::Release() {
  _fields.clear();
  _prototype.reset();
}

}  // namespace Engine
