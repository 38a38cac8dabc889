/*
 * Walks the hierarchy under root and has the current renderer load every image's non-empty sprite,
 * doing nothing when there is no renderer.
 */
#include "Engine/UI/ImagePreload.hpp"

#include "Engine/Render/Renderer.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/UI/UIImage.hpp"

namespace Engine {

void PreloadImages(GameObject& root) {
  Renderer* renderer = Renderer::Current();
  if (!renderer) return;
  root.ForEachInHierarchy(
      [renderer](GameObject& object) {
        for (const auto& component : object.Components())
          if (const auto* image = dynamic_cast<const UIImage*>(component.get()); image && !image->sprite.empty())
            renderer->LoadTexture(image->sprite);
      },
      true);
}

}  // namespace Engine
