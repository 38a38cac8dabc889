#pragma once
// The world part of a frame (internal to Render): every active SpriteRenderer,
// ParticleSystem and TrailRenderer and every world drawer, drawn by sorting
// order. Ties keep those components in hierarchy order, then drawers in
// registration order.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Render/DrawerList.hpp"

namespace Engine {

class Runtime;
class Component;
class RenderTarget;
class SpriteRenderer;
class ParticleSystem;
class TrailRenderer;
class RenderFeedbacks;

class CameraPass {
 public:
  // Sprites take their colour from the feedbacks (a running flash); trails
  // are left out unless asked for.
  void Draw(Runtime& runtime, const std::shared_ptr<DrawerList>& drawers, const RenderFeedbacks& feedbacks,
            RenderTarget& target, bool trails = true);

 private:
  struct Item {
    int order;
    const SpriteRenderer* sprite;
    const ParticleSystem* particles;
    const TrailRenderer* trail;
    const DrawerList::Entry* drawer;
  };
  enum class Kind { None, Sprite, Particles, Trail };
  void Collect(Runtime& runtime, bool trails);
  Kind KindOf(const Component& component);

  std::vector<Item> _items;  // kept between frames to spare allocations
  std::vector<DrawerList::Entry> _drawers;
  std::unordered_map<const std::string*, Kind> _kinds;  // by registered type name
};

}  // namespace Engine
