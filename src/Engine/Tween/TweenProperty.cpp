/*
 * Reads and writes one tweened value as a vec4, switching on the kind between transform calls and
 * the custom getter and setter. The constructors keep the target's address as its identity and its
 * life token as a weak reference. Callers must test Alive before Read or Write, as neither checks
 * it.
 */
#include "Engine/Tween/TweenProperty.hpp"

#include <utility>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace Engine {

namespace {

TweenValueKind ValueOf(TweenProperty::Kind kind) {
  using K = TweenProperty::Kind;
  switch (kind) {
    case K::AnchoredPosition: return TweenValueKind::Vec2;
    case K::Rotation:
    case K::LocalRotation: return TweenValueKind::Rotation;
    // Position, LocalPosition, AnchoredPosition3D and LocalScale end up here.
    default: return TweenValueKind::Vec3;
  }
}

using Vec2 = TweenValue<glm::vec2>;
using Vec3 = TweenValue<glm::vec3>;
using Quat = TweenValue<glm::quat>;

}  // namespace

// The object is stored twice: _target is the identity and outlasts Release, while _object is the
// pointer worked through and is cleared.
TweenProperty::TweenProperty(GameObject& object, Kind kind)
    : _kind(kind), _value(ValueOf(kind)), _target(&object), _object(&object), _life(detail::LifeOf(object)) {}

TweenProperty::TweenProperty(GameObject& target, TweenValueKind value, Getter get, Setter set)
    : TweenProperty(&target, detail::LifeOf(target), value, std::move(get), std::move(set)) {}

// The identity is the address of the Component base, so KillTweens must be given that same address
// to match.
TweenProperty::TweenProperty(Component& target, TweenValueKind value, Getter get, Setter set)
    : TweenProperty(&target, detail::LifeOf(target), value, std::move(get), std::move(set)) {}

TweenProperty::TweenProperty(const void* target, const LifeToken& life, TweenValueKind value, Getter get,
                             Setter set)
    : _kind(Kind::Custom), _value(value), _target(target), _life(life), _get(std::move(get)), _set(std::move(set)) {}

glm::vec4 TweenProperty::Read() const {
  switch (_kind) {
    case Kind::None: return glm::vec4(0.0f);
    case Kind::Position: return Vec3::Pack(_object->Transform().Position());
    case Kind::LocalPosition: return Vec3::Pack(_object->Transform().LocalPosition());
    case Kind::AnchoredPosition: return Vec2::Pack(_object->Rect()->anchoredPosition);
    case Kind::AnchoredPosition3D: {
      const glm::vec2 anchored = _object->Rect()->anchoredPosition;
      return Vec3::Pack({anchored, _object->Transform().LocalPosition().z});
    }
    case Kind::Rotation: return Quat::Pack(_object->Transform().Rotation());
    case Kind::LocalRotation: return Quat::Pack(_object->Transform().LocalRotation());
    case Kind::LocalScale: return Vec3::Pack(_object->Transform().LocalScale());
    case Kind::Custom: return _get();
  }
  return glm::vec4(0.0f);
}

void TweenProperty::Write(const glm::vec4& value) const {
  // Custom properties have no _object, so the transform is fetched only when there is one.
  Transform* transform = _object ? &_object->Transform() : nullptr;
  switch (_kind) {
    case Kind::None: return;
    case Kind::Position: transform->SetPosition(Vec3::Unpack(value)); return;
    case Kind::LocalPosition: transform->SetLocalPosition(Vec3::Unpack(value)); return;
    case Kind::AnchoredPosition: _object->Rect()->anchoredPosition = Vec2::Unpack(value); return;
    case Kind::AnchoredPosition3D: {
      _object->Rect()->anchoredPosition = Vec2::Unpack(value);
      // Only z is replaced: value (10, 20, 5) puts (10, 20) in the rectangle and 5 in the local z,
      // while the local x and y go back as read.
      glm::vec3 local = transform->LocalPosition();
      local.z = value.z;
      transform->SetLocalPosition(local);
      return;
    }
    case Kind::Rotation: transform->SetRotation(Quat::Unpack(value)); return;
    case Kind::LocalRotation: transform->SetLocalRotation(Quat::Unpack(value)); return;
    case Kind::LocalScale: transform->SetLocalScale(Vec3::Unpack(value)); return;
    case Kind::Custom: _set(value); return;
  }
}

// The kind and _target stay, so Target() still answers. With the token reset, Alive() is false for
// any kind but None, which keeps callers away from the cleared pointer and functions.
void TweenProperty::Release() {
  _object = nullptr;
  _life.reset();
  _get = nullptr;
  _set = nullptr;
}

}  // namespace Engine
