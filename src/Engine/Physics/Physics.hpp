#pragma once
// Queries against the 3D colliders (BoxCollider, SphereCollider). Only what a
// ground probe needs; there is no 3D simulation.
#include <cstdint>
#include <glm/vec3.hpp>

namespace Engine {

class Physics {
 public:
  static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

  // Whether any enabled 3D collider on layerMask's layers meets the sphere.
  static bool CheckSphere(glm::vec3 centre, float radius, std::uint32_t layerMask = AllLayers);
};

}  // namespace Engine
