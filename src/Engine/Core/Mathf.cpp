/*
 * Smoothing, interpolation and safe normalising for floats and glm vectors. The three SmoothDamp
 * overloads run one template, Damp, which takes its length and dot product as function pointers
 * and so works for any dimension. Nothing is stored between calls: the motion lives in the
 * velocity the caller passes back each time.
 */
#include "Engine/Core/Mathf.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Engine {
namespace {

// Shared by every dimension: the classic critically damped spring, with the
// distance clamped by max speed and the result clamped so it never passes the target.
template <typename V>
V Damp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime,
       float (*length)(V), float (*dot)(V, V)) {
  // The floor keeps the division below finite when the smooth time is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  V change = current - target;
  const V originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  const float distance = length(change);
  // Moving from 0 to 10 with max speed 4 and smooth time 1, the change of -10 is cut to -4, so
  // this step aims at 4. An infinite max speed never cuts.
  if (distance > maxChange && distance > 0.0f) change = change * (maxChange / distance);
  target = current - change;
  const V temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * exp;
  V output = target + (change + temp) * exp;
  // A positive dot product means the result lies beyond the real target as seen from the start; it
  // then snaps to the target and the velocity becomes zero.
  if (dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : velocity * 0.0f;
  }
  return output;
}

// These take their arguments by value so that their signatures match Damp's function pointers.
float Length1(float v) { return std::fabs(v); }
float Dot1(float a, float b) { return a * b; }
float Length2(glm::vec2 v) { return glm::length(v); }
float Dot2(glm::vec2 a, glm::vec2 b) { return glm::dot(a, b); }
float Length3(glm::vec3 v) { return glm::length(v); }
float Dot3(glm::vec3 a, glm::vec3 b) { return glm::dot(a, b); }

}  // namespace

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime, Length1, Dot1);
}

glm::vec2 Mathf::SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime, Length2, Dot2);
}

glm::vec3 Mathf::SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime, Length3, Dot3);
}

float Mathf::Clamp(float value, float min, float max) { return std::min(std::max(value, min), max); }

// Equal ends would divide by zero, so they give 0. Descending ranges work too: from 20 to 10, the
// value 15 gives -5 / -10 = 0.5.
float Mathf::InverseLerp(float a, float b, float value) {
  return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

glm::vec2 Mathf::Normalize(glm::vec2 v) {
  const float length = glm::length(v);
  return length < Epsilon ? glm::vec2(0.0f) : v / length;
}

glm::vec3 Mathf::Normalize(glm::vec3 v) {
  const float length = glm::length(v);
  return length < Epsilon ? glm::vec3(0.0f) : v / length;
}

}  // namespace Engine
