/*
 * Draws the world content of a frame in one ordered pass. Draw collects components from the scene
 * hierarchies, appends a sorted copy of the registered drawers, sorts the mixed list and hands
 * each item to its own draw call, flushing the target at the end. The table of type kinds fills as
 * new types are met and is kept from frame to frame.
 */
#include "Engine/Render/CameraPass.hpp"

#include <algorithm>

#include "Engine/Render/ParticleSystem.hpp"
#include "Engine/Render/RenderFeedbacks.hpp"
#include "Engine/Render/RenderTarget.hpp"
#include "Engine/Render/SpriteRenderer.hpp"
#include "Engine/Render/TrailRenderer.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {

void CameraPass::Collect(Runtime& runtime, bool trails) {
  _items.clear();
  auto visit = [this, trails](GameObject& object) {
    for (const auto& component : object.Components()) {
      const Kind kind = KindOf(*component);
      if (kind == Kind::None || (kind == Kind::Trail && !trails) || !component->IsActiveAndEnabled()) continue;
      if (kind == Kind::Sprite) {
        // The static cast rests on KindOf having found this type. An item sets just one of its
        // four pointers, and Draw tells the kinds apart by that.
        const auto* sprite = static_cast<const SpriteRenderer*>(component.get());
        _items.push_back({sprite->sortingOrder, sprite, nullptr, nullptr, nullptr});
      } else if (kind == Kind::Particles) {
        const auto* particles = static_cast<const ParticleSystem*>(component.get());
        _items.push_back({particles->sortingOrder, nullptr, particles, nullptr, nullptr});
      } else {
        const auto* trail = static_cast<const TrailRenderer*>(component.get());
        _items.push_back({trail->sortingOrder, nullptr, nullptr, trail, nullptr});
      }
    }
  };
  // At equal order the active scene's objects are drawn before, and so beneath, the persistent
  // scene's.
  for (Scene* scene : {&runtime.ActiveScene(), &runtime.PersistentScene()})
    for (const auto& root : scene->Roots()) root->ForEachInHierarchy(visit, false);
}

// Every component of a registered type draws alike, so the cast is asked once a
// type: a cast of each of the scene's thousands of components every frame
// compares type names as strings.
CameraPass::Kind CameraPass::KindOf(const Component& component) {
  const std::string& type = component.TypeName();
  // The table is keyed by the address of the type's name, not its text, so a lookup hashes one
  // pointer; a component with an empty name is cast anew each time.
  if (!type.empty())
    if (const auto known = _kinds.find(&type); known != _kinds.end()) return known->second;
  const Kind kind = dynamic_cast<const SpriteRenderer*>(&component)   ? Kind::Sprite
                    : dynamic_cast<const ParticleSystem*>(&component) ? Kind::Particles
                    : dynamic_cast<const TrailRenderer*>(&component)  ? Kind::Trail
                                                                      : Kind::None;
  if (!type.empty()) _kinds.emplace(&type, kind);
  return kind;
}

void CameraPass::Draw(Runtime& runtime, const std::shared_ptr<DrawerList>& drawers, const RenderFeedbacks& feedbacks,
                      RenderTarget& target, bool trails) {
  Collect(runtime, trails);
  _drawers = drawers->Sorted();
  // The items point into _drawers, so that list must stay as it is until the loop below ends.
  for (const DrawerList::Entry& entry : _drawers) _items.push_back({entry.order, nullptr, nullptr, nullptr, &entry});
  std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
  // A callback may remove a drawer that is still to come; its copied entry remains, so Contains is
  // asked just before the call.
  for (const Item& item : _items) {
    if (item.sprite) item.sprite->Draw(target, feedbacks.TintOf(*item.sprite));
    else if (item.particles) item.particles->Draw(target);
    else if (item.trail) item.trail->Draw(target);
    else if (drawers->Contains(item.drawer->sequence)) item.drawer->draw(target);
  }
  target.Flush();
}

}  // namespace Engine
