#pragma once
// Position, rotation and scale of a GameObject relative to its parent; world
// values are derived through the parents on demand.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class GameObject;

class Transform {
 public:
  explicit Transform(Engine::GameObject& object) : _object(&object) {}

  Engine::GameObject& GameObject() const { return *_object; }
  Transform* Parent() const;

  glm::vec3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(glm::vec3 position) {
    _localPosition = position;
    MarkChanged();
  }
  glm::quat LocalRotation() const { return _localRotation; }
  void SetLocalRotation(glm::quat rotation) {
    _localRotation = rotation;
    MarkChanged();
  }
  glm::vec3 LocalScale() const { return _localScale; }
  void SetLocalScale(glm::vec3 scale) {
    _localScale = scale;
    MarkChanged();
  }
  glm::vec3 LocalEulerAngles() const;  // degrees
  void SetLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 Position() const;
  void SetPosition(glm::vec3 position);
  glm::quat Rotation() const;
  void SetRotation(glm::quat rotation);
  glm::vec3 EulerAngles() const;  // degrees
  void SetEulerAngles(glm::vec3 degrees);
  glm::vec3 LossyScale() const;

  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  glm::vec3 TransformDirection(glm::vec3 local) const;

  glm::vec3 Right() const;
  glm::vec3 Up() const;
  glm::vec3 Forward() const;

  // Change tracking without maths: every change of a local value (or of the
  // parent) takes a new stamp from one rising counter, so "has my world pose
  // changed since stamp S" is a walk up the parents comparing integers.
  void MarkChanged() { _changeStamp = ++s_latestStamp; }
  bool ChangedSince(std::uint64_t stamp) const;
  static std::uint64_t LatestStamp() { return s_latestStamp; }

  static glm::quat FromEulerDegrees(glm::vec3 degrees);
  static glm::vec3 ToEulerDegrees(glm::quat rotation);

 private:
  Engine::GameObject* _object;
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  std::uint64_t _changeStamp = 0;
  inline static std::uint64_t s_latestStamp = 0;
};

}  // namespace Engine
