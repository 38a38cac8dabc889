/*
 * Copies a tree in two passes. CopyShape builds the objects and components and records in a map
 * which copy stands for which original; Copy then fills in the components' fields, using that map
 * to redirect references. Describe prepares field lists that spare repeated copies the work of
 * describing each component again.
 */
#include "Engine/Data/ObjectCopier.hpp"

#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {
namespace {
struct CopiedComponent {
  Component* original;
  Component* copy;
};

// Looks up the factory by the component's runtime type, and gives null when that type is not
// registered.
std::unique_ptr<Component> MakeLike(const Component& original) {
  const ComponentType* type = TypeRegistry::Instance().FindComponent(std::type_index(typeid(original)));
  return type ? type->factory() : nullptr;
}

// The tree's shape and plain state; fields follow once every copy exists.
std::unique_ptr<GameObject> CopyShape(const GameObject& original, CopyMap& map, std::vector<CopiedComponent>& copied) {
  auto copy = std::make_unique<GameObject>(original.Name());
  // Each object and component is entered under its original's address, which is how the field pass
  // finds the counterpart of a reference.
  map.emplace(&original, copy.get());
  copy->SetTag(original.Tag());
  copy->SetLayer(original.Layer());
  copy->SetActive(original.ActiveSelf());
  Transform& transform = copy->Transform();
  transform.SetLocalPosition(original.Transform().LocalPosition());
  transform.SetLocalRotation(original.Transform().LocalRotation());
  transform.SetLocalScale(original.Transform().LocalScale());
  if (original.Rect()) copy->AddRect() = *original.Rect();
  for (const auto& component : original.Components()) {
    std::unique_ptr<Component> made = MakeLike(*component);
    if (!made) continue;  // unregistered types are code-only and not copied
    made->SetEnabled(component->Enabled());
    // The new object takes ownership; the plain pointer kept in the map and the list is valid as
    // long as the copied tree is.
    Component* added = copy->AddComponent(std::move(made));
    map.emplace(component.get(), added);
    copied.push_back({component.get(), added});
  }
  for (const auto& child : original.Children()) copy->AddChild(CopyShape(*child, map, copied));
  return copy;
}
}  // namespace

std::unique_ptr<GameObject> ObjectCopier::Copy(const GameObject& original, const FieldCache* cache) {
  CopyMap map;
  std::vector<CopiedComponent> copied;
  std::unique_ptr<GameObject> root = CopyShape(original, map, copied);
  // Runs only after the whole tree is copied, because a field may refer to an object that comes
  // later in the tree and would not be in the map yet.
  for (const CopiedComponent& pair : copied) {
    const FieldList* fields = nullptr;
    // Declared outside the branch that fills it, since fields may point to it until CopyInto is
    // done.
    FieldList described;
    if (cache) {
      // The cache is keyed by component address, so it helps only for the very tree it was made
      // from. A component not found there is described afresh.
      auto it = cache->find(pair.original);
      if (it != cache->end()) fields = &it->second;
    }
    if (!fields) {
      described = FieldList(*pair.original);
      fields = &described;
    }
    FieldCopier(*fields, map).CopyInto(*pair.copy);
  }
  return root;
}

FieldCache ObjectCopier::Describe(const GameObject& root) {
  FieldCache cache;
  // The cast is needed because the callback takes a mutable object; the callback itself only reads
  // the components.
  const_cast<GameObject&>(root).ForEachInHierarchy([&](GameObject& object) {
    for (const auto& component : object.Components()) cache.emplace(component.get(), FieldList(*component));
  });
  return cache;
}

}  // namespace Engine
