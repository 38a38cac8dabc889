/*
 * Keeps a list of the enabled cameras, fed by the enable and disable hooks, so that finding the
 * main camera skips the scene search when just one is enabled. The conversions between world and
 * screen share one pixels-per-unit scale and one camera-to-world matrix, so each direction undoes
 * the other on the camera's plane.
 */
#include "Engine/Render/Camera.hpp"

#include <cmath>
#include <vector>
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Data/Fields.hpp"
#include "Engine/Input/Screen.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {
namespace {

// The camera's placement without its scale: camera space -> world.
glm::mat4 CameraToWorld(const Transform& t) {
  return glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
}

// The enabled cameras: with only one of them there is no scene to search.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

void Camera::Describe(Fields& fields) {
  fields.Field("orthographicSize", orthographicSize, Range::Above(0));
  fields.Field("backgroundColor", backgroundColor);
  fields.Field("backgroundBottomColor", backgroundBottomColor);
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::Main() {
  Runtime* runtime = Runtime::Current();
  if (!runtime) return nullptr;
  // A lone enabled camera is returned whatever its tag; with none or several, the search below
  // decides.
  if (const std::vector<Camera*>& enabled = EnabledCameras(); enabled.size() == 1 && enabled[0]->IsActiveAndEnabled())
    return enabled[0];
  Camera* first = nullptr;
  for (Camera* camera : runtime->FindAll<Camera>()) {
    if (!camera->IsActiveAndEnabled()) continue;
    if (camera->GameObject().CompareTag("MainCamera")) return camera;
    if (!first) first = camera;
  }
  return first;
}

float Camera::PixelsPerUnit() const {
  // The floor on the size keeps a zero from dividing; a 1080-pixel height with size 5 gives 1080 /
  // 10 = 108.
  return float(Screen::Height()) / (2.0f * std::max(orthographicSize, 1e-4f));
}

glm::mat4 Camera::WorldToScreenMatrix() const {
  const float ppu = PixelsPerUnit();
  glm::mat4 toScreen = glm::translate(glm::mat4(1.0f), glm::vec3(Screen::Size() * 0.5f, 0.0f));
  toScreen = glm::scale(toScreen, glm::vec3(ppu, ppu, 1.0f));
  // Read right to left: world to camera space, then scaling to pixels, then a shift that puts the
  // camera's centre mid-screen.
  return toScreen * glm::inverse(CameraToWorld(Transform()));
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  return glm::vec3(WorldToScreenMatrix() * glm::vec4(world, 1.0f));
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
  const glm::vec2 local = (screenPoint - Screen::Size() * 0.5f) / PixelsPerUnit();
  const glm::mat4 toWorld = CameraToWorld(Transform());
  return {glm::vec3(toWorld * glm::vec4(local, 0.0f, 1.0f)), glm::vec3(toWorld * glm::vec4(0, 0, 1, 0))};
}

glm::vec3 Camera::GetWorldPositionOnPlane(glm::vec2 screenPoint, float planeZ) const {
  const Ray ray = ScreenPointToRay(screenPoint);
  if (std::abs(ray.direction.z) < 1e-6f) return ray.origin;
  // The distance is negative for a plane behind the camera, and the point still lies on that
  // plane.
  return ray.GetPoint((planeZ - ray.origin.z) / ray.direction.z);
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::Camera, "Engine.Camera", 0)
