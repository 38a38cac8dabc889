#pragma once
// The one value a tween writes: a built-in property of an object's transform
// or rectangle, or any value reached through a getter and a setter. It watches
// its target's life token, so a destroyed target is never read or written.
#include <functional>
#include <memory>

#include "Engine/Scene/Ref.hpp"
#include "Engine/Tween/TweenValue.hpp"

namespace Engine {

class GameObject;

class TweenProperty {
 public:
  enum class Kind {
    None,                // a sequence: nothing of its own to write
    Position,            // world position
    LocalPosition,
    AnchoredPosition,    // the rectangle's anchored position
    AnchoredPosition3D,  // anchored position and the local z
    Rotation,            // world rotation
    LocalRotation,
    LocalScale,
    Custom,
  };
  using Getter = std::function<glm::vec4()>;
  using Setter = std::function<void(const glm::vec4&)>;

  TweenProperty() = default;
  // A built-in property of the object (not Custom). Anchored kinds need the object's rectangle.
  TweenProperty(GameObject& object, Kind kind);
  // Any value; `target` is the identity tweens are killed by and the life it watches.
  TweenProperty(GameObject& target, TweenValueKind value, Getter get, Setter set);
  TweenProperty(Component& target, TweenValueKind value, Getter get, Setter set);

  Kind GetKind() const { return _kind; }
  TweenValueKind ValueKind() const { return _value; }
  // The identity KillTweens matches: the object for built-in properties, the given target otherwise.
  const void* Target() const { return _target; }
  bool Alive() const { return _kind == Kind::None || !_life.expired(); }

  // Only while Alive().
  glm::vec4 Read() const;
  void Write(const glm::vec4& value) const;

  // Lets go of the target and of whatever the getter and setter hold.
  void Release();

 private:
  TweenProperty(const void* target, const LifeToken& life, TweenValueKind value, Getter get, Setter set);

  Kind _kind = Kind::None;
  TweenValueKind _value = TweenValueKind::Float;
  const void* _target = nullptr;
  GameObject* _object = nullptr;  // built-in kinds
  std::weak_ptr<const void> _life;
  Getter _get;
  Setter _set;
};

}  // namespace Engine
