#pragma once
// Non-owning handle to a GameObject, a Component or an interface a component
// implements. It reads empty once its target is destroyed, so no dangling
// pointer survives a destroy: every object and component owns a life token and
// the handle watches it.
#include <memory>
#include <type_traits>

namespace Engine {

class Component;
class GameObject;

using LifeToken = std::shared_ptr<const void>;

namespace detail {
const LifeToken& LifeOf(const Component& component);
const LifeToken& LifeOf(const GameObject& object);
const LifeToken* LifeOfAny(const void* polymorphic, const Component* asComponent);
}  // namespace detail

// Member subscriptions of a component or an object (Event::Add(this, ...)) end
// with it: a destroyed subscriber is never called.
inline std::weak_ptr<const void> EventLifeOf(const Component& component) { return detail::LifeOf(component); }
inline std::weak_ptr<const void> EventLifeOf(const GameObject& object) { return detail::LifeOf(object); }

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }  // NOLINT: handles convert from pointers like pointers do

  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _ptr(other._ptr), _life(other._life) {}

  T* Get() const { return _life.expired() ? nullptr : _ptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

  void Reset(T* target = nullptr) {
    _ptr = target;
    _life.reset();
    if (!target) return;
    if constexpr (std::is_base_of_v<Component, T> || std::is_base_of_v<GameObject, T>) {
      _life = detail::LifeOf(*target);
    } else {
      // An interface: find the component that implements it.
      const LifeToken* life = detail::LifeOfAny(target, dynamic_cast<const Component*>(target));
      if (life) _life = *life;
      else _ptr = nullptr;
    }
  }

 private:
  template <typename U>
  friend class Ref;
  T* _ptr = nullptr;
  std::weak_ptr<const void> _life;
};

}  // namespace Engine
