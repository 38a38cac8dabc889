#pragma once
// An orthographic camera: it looks along its transform's forward axis (+z when
// unrotated), with its up axis up the screen. orthographicSize is half the
// height of the view in world units; the width follows the screen's aspect, so
// a resized window shows more or less to the sides.
//
// Screen points are pixels, y up from the bottom-left, of the current Screen size.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Color.hpp"
#include "Engine/Scene/Component.hpp"

namespace Engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  // With some alpha, the background is a vertical gradient from
  // backgroundColor at the top down to this colour; transparent: plain.
  Color backgroundBottomColor = Color::Clear();

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  // The enabled camera on an object tagged "MainCamera", else the first enabled camera; may be null.
  static Camera* Main();

  float PixelsPerUnit() const;  // screen pixels per world unit
  // World -> screen pixels (x, y); z is the distance in front of the camera.
  glm::mat4 WorldToScreenMatrix() const;
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  // The ray through a screen point, starting on the camera's plane.
  Ray ScreenPointToRay(glm::vec2 screenPoint) const;
  // The world point under a screen point on the plane z = planeZ (the play
  // field is z = 0). A camera looking along the plane gives the ray's origin.
  glm::vec3 GetWorldPositionOnPlane(glm::vec2 screenPoint, float planeZ = 0.0f) const;
};

}  // namespace Engine
