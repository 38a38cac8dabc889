#pragma once
// Critically damped smoothing towards a target: never overshoots it.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>

namespace Engine {

class Mathf {
 public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // velocity is the caller's state between calls.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                          float maxSpeed, float deltaTime);
  static glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity,
                              float smoothTime, float maxSpeed, float deltaTime);
  static glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity,
                              float smoothTime, float maxSpeed, float deltaTime);

  static float Clamp(float value, float min, float max);
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float InverseLerp(float a, float b, float value);
  // Shorter than this, a vector has no direction: Normalize gives zero.
  static constexpr float Epsilon = 0.00001f;
  static glm::vec2 Normalize(glm::vec2 v);
  static glm::vec3 Normalize(glm::vec3 v);
};

}  // namespace Engine
