#pragma once
// The world part of a frame (internal to Render): every active SpriteRenderer
// and ParticleSystem and every world drawer, drawn by sorting order. Ties keep
// sprites and particles in hierarchy order, then drawers in registration order.
#include <memory>
#include <vector>

#include "Engine/Render/DrawerList.hpp"

namespace Engine {

class Runtime;
class RenderTarget;
class SpriteRenderer;
class ParticleSystem;
class RenderFeedbacks;

class CameraPass {
 public:
  // Sprites take their colour from the feedbacks (a running flash).
  void Draw(Runtime& runtime, const std::shared_ptr<DrawerList>& drawers, const RenderFeedbacks& feedbacks,
            RenderTarget& target);

 private:
  struct Item {
    int order;
    const SpriteRenderer* sprite;
    const ParticleSystem* particles;
    const DrawerList::Entry* drawer;
  };
  void Collect(Runtime& runtime);

  std::vector<Item> _items;  // kept between frames to spare allocations
  std::vector<DrawerList::Entry> _drawers;
};

}  // namespace Engine
