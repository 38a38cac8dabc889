#include "Engine/Render/CameraPass.hpp"

#include <algorithm>

#include "Engine/Render/ParticleSystem.hpp"
#include "Engine/Render/RenderFeedbacks.hpp"
#include "Engine/Render/RenderTarget.hpp"
#include "Engine/Render/SpriteRenderer.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {

void CameraPass::Collect(Runtime& runtime) {
  _items.clear();
  auto visit = [this](GameObject& object) {
    for (const auto& component : object.Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get()))
        _items.push_back({sprite->sortingOrder, sprite, nullptr, nullptr});
      else if (auto* particles = dynamic_cast<const ParticleSystem*>(component.get()))
        _items.push_back({particles->sortingOrder, nullptr, particles, nullptr});
    }
  };
  for (Scene* scene : {&runtime.ActiveScene(), &runtime.PersistentScene()})
    for (const auto& root : scene->Roots()) root->ForEachInHierarchy(visit, false);
}

void CameraPass::Draw(Runtime& runtime, const std::shared_ptr<DrawerList>& drawers, const RenderFeedbacks& feedbacks,
                      RenderTarget& target) {
  Collect(runtime);
  _drawers = drawers->Sorted();
  for (const DrawerList::Entry& entry : _drawers) _items.push_back({entry.order, nullptr, nullptr, &entry});
  std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
  for (const Item& item : _items) {
    if (item.sprite) item.sprite->Draw(target, feedbacks.TintOf(*item.sprite));
    else if (item.particles) item.particles->Draw(target);
    else if (drawers->Contains(item.drawer->sequence)) item.drawer->draw(target);
  }
  target.Flush();
}

}  // namespace Engine
