/*
 * Keeps the ordered list of root objects that a scene owns, and passes ownership in and out as
 * roots are added or removed.
 */
#include "Engine/Scene/Scene.hpp"

#include <algorithm>

#include "Engine/Scene/GameObject.hpp"

namespace Engine {

Scene::~Scene() = default;

GameObject* Scene::FindRoot(std::string_view name) const {
  for (const auto& root : _roots)
    if (root->Name() == name) return root.get();
  return nullptr;
}

// An index outside the list appends: with 3 roots, both -1 and 5 put the object last.
GameObject& Scene::AddRoot(std::unique_ptr<GameObject> object, int index) {
  GameObject& ref = *object;
  if (index < 0 || index > static_cast<int>(_roots.size())) _roots.push_back(std::move(object));
  else _roots.insert(_roots.begin() + index, std::move(object));
  ref._parent = nullptr;
  ref.SetSceneRecursive(this);
  return ref;
}

// Gives up ownership without destroying anything; null means the object is not a root here.
std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject& object) {
  auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& r) { return r.get() == &object; });
  if (it == _roots.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  _roots.erase(it);
  return owned;
}

}  // namespace Engine
