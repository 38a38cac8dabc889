/*
 * Walks the hierarchy under an object and readies what its images and labels draw with. Both entry
 * points share one walk: pictures are loaded either way, while the flag adds the canvas placement
 * and the labels' glyphs.
 */
#include "Engine/UI/GraphicsPreload.hpp"

#include "Engine/Input/Screen.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/UI/Canvas.hpp"
#include "Engine/UI/Label.hpp"
#include "Engine/UI/UIImage.hpp"

namespace Engine {

namespace {

void Preload(GameObject& root, bool labels) {
  // Without a current renderer the pictures are skipped, but labels are still prepared.
  Renderer* renderer = Renderer::Current();
  // Placed over the screen first, as each frame does, so labels know the size they show at.
  if (Canvas* canvas = root.GetComponentInParent<Canvas>(); labels && canvas) canvas->Apply(Screen::Size());
  // Runs after Apply because Label::Prepare takes its scale from the world matrix.
  root.ForEachInHierarchy(
      [renderer, labels](GameObject& object) {
        for (const auto& component : object.Components()) {
          if (auto* label = dynamic_cast<Label*>(component.get()); labels && label) label->Prepare();
          const auto* image = dynamic_cast<const UIImage*>(component.get());
          if (renderer && image && !image->sprite.empty()) renderer->LoadTexture(image->sprite);
        }
      },
      true);
}

}  // namespace

void PreloadGraphics(GameObject& root) { Preload(root, true); }

void PreloadPictures(GameObject& root) { Preload(root, false); }

}  // namespace Engine
