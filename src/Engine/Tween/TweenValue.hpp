#pragma once
// Every tweened value travels as a vec4: a float in x, a vec2 in xy, a vec3 in
// xyz, a colour in rgba, a rotation as the quaternion's (x, y, z, w).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Engine/Core/Color.hpp"

namespace Engine {

enum class TweenValueKind { Float, Vec2, Vec3, Color, Rotation };

template <typename T>
struct TweenValue;

template <>
struct TweenValue<float> {
  static constexpr TweenValueKind kind = TweenValueKind::Float;
  static glm::vec4 Pack(float v) { return {v, 0.0f, 0.0f, 0.0f}; }
  static float Unpack(const glm::vec4& v) { return v.x; }
};

template <>
struct TweenValue<glm::vec2> {
  static constexpr TweenValueKind kind = TweenValueKind::Vec2;
  static glm::vec4 Pack(glm::vec2 v) { return {v.x, v.y, 0.0f, 0.0f}; }
  static glm::vec2 Unpack(const glm::vec4& v) { return {v.x, v.y}; }
};

template <>
struct TweenValue<glm::vec3> {
  static constexpr TweenValueKind kind = TweenValueKind::Vec3;
  static glm::vec4 Pack(glm::vec3 v) { return {v.x, v.y, v.z, 0.0f}; }
  static glm::vec3 Unpack(const glm::vec4& v) { return {v.x, v.y, v.z}; }
};

template <>
struct TweenValue<Color> {
  static constexpr TweenValueKind kind = TweenValueKind::Color;
  static glm::vec4 Pack(Color c) { return {c.r, c.g, c.b, c.a}; }
  static Color Unpack(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
};

template <>
struct TweenValue<glm::quat> {
  static constexpr TweenValueKind kind = TweenValueKind::Rotation;
  static glm::vec4 Pack(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
  static glm::quat Unpack(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }
};

}  // namespace Engine
