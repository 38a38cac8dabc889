#pragma once
// A node of the scene: name, tag, layer, active flag, a Transform, an ordered
// list of components and ordered children. Owned by its parent, or by its scene
// when it is a root; objects made with the constructor are detached until the
// runtime adopts them (Runtime::Adopt), which is how scenes and templates are
// built without running hooks on half-made trees.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Scene/RectTransform.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/Scene/Transform.hpp"

namespace Engine {

class Component;
class Scene;

class GameObject {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Makes a new active object in the active scene (or under parent) at once.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  // Deferred: the object is disabled now and deleted at the end of the frame.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return _destroyPending; }
  // Attached to a scene of the running runtime (hooks run), not a detached tree.
  bool IsLive() const;
  Engine::Scene* Scene() const { return _scene; }

  Engine::Transform& Transform() { return _transform; }
  const Engine::Transform& Transform() const { return _transform; }
  RectTransform* Rect() { return _rect.get(); }
  const RectTransform* Rect() const { return _rect.get(); }
  RectTransform& AddRect();

  // Hierarchy.
  GameObject* Parent() const { return _parent; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
  std::size_t ChildCount() const { return _children.size(); }
  GameObject* Child(std::size_t index) const { return _children.at(index).get(); }
  GameObject* FindChild(std::string_view name) const;
  // Keeps the world pose when worldPositionStays; nullptr makes it a root of its scene.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const GameObject& ancestor) const;
  GameObject& Root();
  // Builds a detached tree; live objects are reparented with SetParent.
  void AddChild(std::unique_ptr<GameObject> child);

  // Components.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  // Adds a component made elsewhere (the data loader's factories).
  Component* AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  bool TryGetComponent(T*& out) const;
  // Own object first, then the nearest ancestor.
  template <typename T>
  T* GetComponentInParent() const;
  // Depth first, parent before children, components in the order added.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Walks this object and its descendants depth first (parent before children).
  template <typename F>
  void ForEachInHierarchy(F&& visit, bool includeInactive = true);

 private:
  friend class Runtime;
  friend class Lifecycle;
  friend class Scene;
  friend const LifeToken& detail::LifeOf(const GameObject&);

  void AttachComponent(Component& component);
  void SetSceneRecursive(Engine::Scene* scene);
  std::unique_ptr<GameObject> DetachFromParent();
  // Deletes the objects (each with its children) in the order given, taking
  // them out of their parents' and scenes' lists in one walk of each list.
  static void DeleteTrees(const std::vector<GameObject*>& objects);
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _destroyPending = false;
  std::size_t _deleteSlot = 0;  // while DeleteTrees runs: 1 + the object's place in its batch
  LifeToken _life;
  Engine::Transform _transform;
  std::unique_ptr<RectTransform> _rect;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<GameObject>> _children;
  GameObject* _parent = nullptr;
  Engine::Scene* _scene = nullptr;
};

}  // namespace Engine

#include "Engine/Scene/GameObject.inl"
