#pragma once
// Template members of GameObject.
#include "Engine/Scene/Component.hpp"

namespace Engine {

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : _components)
    if (auto* found = dynamic_cast<T*>(c.get())) return found;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : _components)
    if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
  return out;
}

template <typename T>
bool GameObject::TryGetComponent(T*& out) const {
  out = GetComponent<T>();
  return out != nullptr;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->_parent)
    if (T* found = o->GetComponent<T>()) return found;
  return nullptr;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !ActiveInHierarchy()) return;
  for (const auto& c : _components) {
    if (auto* found = dynamic_cast<T*>(c.get())) {
      out.push_back(found);
      if (firstOnly) return;
    }
  }
  for (const auto& child : _children) {
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <typename F>
void GameObject::ForEachInHierarchy(F&& visit, bool includeInactive) {
  if (!includeInactive && !ActiveInHierarchy()) return;
  visit(*this);
  // Index walk: the visitor may add children.
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachInHierarchy(visit, includeInactive);
}

}  // namespace Engine
