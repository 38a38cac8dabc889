/*
 * Turns the public calls into a TweenProperty plus a vec4 and hands both to the current
 * TweenManager. The transform overloads go through the owning object, so moves, rotations, scales
 * and punches made here are filed under that object, where the KillTweens overloads for objects
 * and transforms look for them. The Euler overloads become quaternions first and then follow the
 * quaternion path.
 */
#include "Engine/Core/Quoted.hpp"
#include "Engine/Tween/Tweens.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace Engine::Tweens {

namespace {

using Kind = TweenProperty::Kind;

// `to` must be packed the way `kind` reads it, because nothing here compares the two. A vec3 (1,
// 2, 3) arrives as (1, 2, 3, 0), a quaternion as (x, y, z, w).
Tween Start(GameObject& object, Kind kind, const glm::vec4& to, float duration) {
  return TweenManager::Get().Start(TweenProperty(object, kind), to, duration);
}

Tween Punch(Transform& transform, Kind kind, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return TweenManager::Get().StartPunch(TweenProperty(transform.GameObject(), kind), punch, duration, vibrato,
                                        elasticity);
}

Tween StartAnchored(GameObject& object, Kind kind, const glm::vec4& to, float duration) {
  // Checked before the property is made, so without a rectangle no tween is started and the caller
  // gets a default handle.
  if (!object.Rect()) {
    Debug::LogError("Cannot tween the anchored position of " + Quoted(object.Name()) + ": it has no rectangle",
                    &object);
    return {};
  }
  return Start(object, kind, to, duration);
}

glm::vec4 Pack(glm::vec3 v) { return TweenValue<glm::vec3>::Pack(v); }
glm::vec4 Pack(const glm::quat& q) { return TweenValue<glm::quat>::Pack(q); }

}  // namespace

Tween Move(Transform& transform, glm::vec3 to, float duration) {
  return Start(transform.GameObject(), Kind::Position, Pack(to), duration);
}

Tween MoveLocal(Transform& transform, glm::vec3 to, float duration) {
  return Start(transform.GameObject(), Kind::LocalPosition, Pack(to), duration);
}

Tween MoveAnchored(GameObject& object, glm::vec2 to, float duration) {
  return StartAnchored(object, Kind::AnchoredPosition, TweenValue<glm::vec2>::Pack(to), duration);
}

Tween MoveAnchored(GameObject& object, glm::vec3 to, float duration) {
  return StartAnchored(object, Kind::AnchoredPosition3D, Pack(to), duration);
}

Tween Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration) {
  // The angles become one orientation before the tween starts, so whole turns are lost: from no
  // rotation, 270 degrees about one axis runs as 90 degrees the other way, and 360 degrees does
  // not turn at all.
  return Rotate(transform, Transform::FromEulerDegrees(eulerDegrees), duration);
}

Tween Rotate(Transform& transform, const glm::quat& to, float duration) {
  return Start(transform.GameObject(), Kind::Rotation, Pack(to), duration);
}

Tween RotateLocal(Transform& transform, glm::vec3 eulerDegrees, float duration) {
  return RotateLocal(transform, Transform::FromEulerDegrees(eulerDegrees), duration);
}

Tween RotateLocal(Transform& transform, const glm::quat& to, float duration) {
  return Start(transform.GameObject(), Kind::LocalRotation, Pack(to), duration);
}

Tween Scale(Transform& transform, glm::vec3 to, float duration) {
  return Start(transform.GameObject(), Kind::LocalScale, Pack(to), duration);
}

Tween PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(transform, Kind::LocalPosition, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Transform& transform, glm::vec3 degrees, float duration, int vibrato, float elasticity) {
  // The degrees stay a plain vector, unlike in Rotate, because the punch scales them by its wave
  // before building a rotation. With (0, 0, 30) and a wave of 0.5 the object is turned 15 degrees
  // from its start rotation.
  return Punch(transform, Kind::LocalRotation, degrees, duration, vibrato, elasticity);
}

Tween PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(transform, Kind::LocalScale, punch, duration, vibrato, elasticity);
}

Sequence NewSequence() { return TweenManager::Get().StartSequence(); }

int KillTweens(const GameObject& target, bool complete) { return TweenManager::Get().KillTweens(&target, complete); }

// Goes through the object overload, since the object and not the transform is the target that
// Move, Rotate and the punches register.
int KillTweens(const Transform& target, bool complete) { return KillTweens(target.GameObject(), complete); }

int KillTweens(const Component& target, bool complete) { return TweenManager::Get().KillTweens(&target, complete); }

}  // namespace Engine::Tweens
