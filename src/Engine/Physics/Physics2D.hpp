#pragma once
// Queries of the 2D world. They see objects where they are now: bodies of
// objects moved in code since the last step are moved first. Triggers count;
// disabled colliders and bodies do not. Not to be called while Box2D steps
// (no component runs then).
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace Engine {

class Collider2D;

class Physics2D {
 public:
  static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

  // Fills results with the colliders on layerMask's layers that overlap the
  // circle, one for each contact group (the first the group shows), in the
  // order Box2D reports them, and stops when the buffer is full. Returns how
  // many it wrote.
  static int OverlapCircle(glm::vec2 centre, float radius, std::uint32_t layerMask,
                           std::span<Collider2D*> results);
  // Every overlapping collider, in the same order.
  static std::vector<Collider2D*> OverlapCircleAll(glm::vec2 centre, float radius,
                                                   std::uint32_t layerMask = AllLayers);

 private:
  template <typename Add>
  static void QueryCircle(glm::vec2 centre, float radius, std::uint32_t layerMask, Add add);
};

}  // namespace Engine
