/*
 * Stores position, rotation and scale relative to the parent and derives world values by walking
 * up the parent chain on each call. Nothing is cached, so the cost grows with depth, but a moved
 * parent shows in its children at once. World setters convert into the parent's space and then go
 * through the local setters.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include "Engine/Scene/Transform.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "Engine/Scene/GameObject.hpp"

namespace Engine {

Transform* Transform::Parent() const {
  Engine::GameObject* parent = _object->Parent();
  return parent ? &parent->Transform() : nullptr;
}

// Euler angles apply z, then x, then y (roll, pitch, yaw), the usual order for games.
glm::quat Transform::FromEulerDegrees(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEulerDegrees(glm::quat rotation) {
  const glm::mat4 m = glm::mat4_cast(rotation);
  float yaw = 0, pitch = 0, roll = 0;
  // Extracted in the same Y, X, Z order that FromEulerDegrees composes, so the angles describe the
  // same rotation. They may differ from those once set: -90 comes back as 270.
  glm::extractEulerAngleYXZ(m, yaw, pitch, roll);
  glm::vec3 degrees = glm::degrees(glm::vec3(pitch, yaw, roll));
  for (int i = 0; i < 3; ++i)
    if (degrees[i] < 0.0f) degrees[i] += 360.0f;
  return degrees;
}

glm::vec3 Transform::LocalEulerAngles() const { return ToEulerDegrees(_localRotation); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(FromEulerDegrees(degrees)); }

// Points are scaled first, then rotated, then moved. With scale 2, no rotation and position
// (5,0,0), the local point (1,0,0) lands at (7,0,0).
glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), _localPosition);
  m *= glm::mat4_cast(_localRotation);
  return glm::scale(m, _localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
  const Transform* parent = Parent();
  return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

// Needs a non-zero scale on every axis up the chain, as the matrix has no inverse otherwise.
glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(glm::vec3 position) {
  const Transform* parent = Parent();
  // The local position is measured in the parent's space, so the parent's inverse is used and not
  // this transform's own.
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(glm::quat rotation) {
  const Transform* parent = Parent();
  // Solves parent * local = rotation for local, hence the inverse on the left.
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

// A change to any ancestor also moves this transform, so the whole chain is checked. A stamp equal
// to the given one counts as already seen.
bool Transform::ChangedSince(std::uint64_t stamp) const {
  for (const Transform* t = this; t; t = t->Parent())
    if (t->_changeStamp > stamp) return true;
  return false;
}

glm::vec3 Transform::EulerAngles() const { return ToEulerDegrees(Rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(FromEulerDegrees(degrees)); }

// Multiplies axis by axis and ignores rotations in between, so it is approximate when a rotated
// child sits under an unevenly scaled parent.
glm::vec3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent ? parent->LossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Applies rotation only, so the vector keeps its length whatever the scale or position.
glm::vec3 Transform::TransformDirection(glm::vec3 local) const { return Rotation() * local; }

glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

}  // namespace Engine
