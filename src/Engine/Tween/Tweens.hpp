#pragma once
// Making tweens. Each call starts a tween at once (already playing, with the
// project's default ease) on the running runtime's TweenManager and returns
// its handle for further settings.
//
// Targets: the built-in tweens target the object that owns the transform or
// rectangle; To() targets what it is given. A destroyed target kills its
// tweens, which then never read or write it. KillTweens(target) stops the
// tweens of exactly that target: killing an object's tweens leaves tweens of
// its components (an image's colour) running, and the other way round.
#include <functional>
#include <type_traits>

#include "Engine/Tween/Sequence.hpp"
#include "Engine/Tween/TweenManager.hpp"
#include "Engine/Tween/TweenProperty.hpp"

namespace Engine {

class Component;
class GameObject;
class Transform;

namespace Tweens {

Tween Move(Transform& transform, glm::vec3 to, float duration);       // world position
Tween MoveLocal(Transform& transform, glm::vec3 to, float duration);  // local position
// The rectangle's anchored position; the 3D form moves the local z too. An
// object without a rectangle logs an error and gets an empty tween.
Tween MoveAnchored(GameObject& object, glm::vec2 to, float duration);
Tween MoveAnchored(GameObject& object, glm::vec3 to, float duration);
// Rotations take the shortest way; Euler angles are in degrees.
Tween Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration);  // world rotation
Tween Rotate(Transform& transform, const glm::quat& to, float duration);
Tween RotateLocal(Transform& transform, glm::vec3 eulerDegrees, float duration);
Tween RotateLocal(Transform& transform, const glm::quat& to, float duration);
Tween Scale(Transform& transform, glm::vec3 to, float duration);  // local scale

// Punches of the local position, local rotation (degrees) and local scale
// about their value when the punch begins, back to it exactly at the end.
Tween PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform& transform, glm::vec3 degrees, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Any float, vec2, vec3 or colour through a getter and a setter; `target` (a
// component or an object) is what the value belongs to: its life guards the
// getter and setter, and KillTweens(target) stops the tween.
template <typename T, typename Target>
Tween To(Target& target, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T to, float duration) {
  TweenProperty property(
      target, TweenValue<T>::kind, [get = std::move(get)] { return TweenValue<T>::Pack(get()); },
      [set = std::move(set)](const glm::vec4& value) { set(TweenValue<T>::Unpack(value)); });
  return TweenManager::Get().Start(std::move(property), TweenValue<T>::Pack(to), duration);
}

// An empty sequence, already playing: members are added with Append, Join and Insert.
Sequence NewSequence();

// Kill without completing by default; return how many were running.
int KillTweens(const GameObject& target, bool complete = false);
int KillTweens(const Transform& target, bool complete = false);  // the transform's object
int KillTweens(const Component& target, bool complete = false);

}  // namespace Tweens
}  // namespace Engine
