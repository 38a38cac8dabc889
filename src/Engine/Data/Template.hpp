#pragma once
// A template: one object tree read once from templates/<Name>.json and kept
// detached (no hooks ever run on it). Instances are copies of that tree; the
// field lists of its components are taken once, so a copy never walks JSON
// or Describe on the prototype again.
#include <memory>
#include <string>

#include "Engine/Data/ObjectCopier.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace Engine {

class Template {
 public:
  explicit Template(std::string name);
  ~Template();

  const std::string& Name() const { return _name; }
  // The tree; null while the template is still being read (so a template
  // that would contain an instance of itself is found out).
  const GameObject* Prototype() const { return _prototype.get(); }
  void SetPrototype(std::unique_ptr<GameObject> prototype);
  // The first T on the tree (inactive objects included), read from the tree
  // itself: what a copy would hold, without making one.
  template <typename T>
  const T* FindComponent() const {
    return _prototype ? _prototype->GetComponentInChildren<T>(true) : nullptr;
  }
  // A detached copy of the tree, references inside it pointing into the copy.
  std::unique_ptr<GameObject> MakeCopy() const;
  // Drops the tree. Templates that name each other keep each other alive, so
  // their owner releases them all before letting go.
  void Release();

 private:
  std::string _name;
  std::unique_ptr<GameObject> _prototype;
  FieldCache _fields;
};

}  // namespace Engine
