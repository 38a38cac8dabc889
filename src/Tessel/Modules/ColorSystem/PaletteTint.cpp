/*
 * Subscribes to the colour manager while enabled and writes one role's colour into whichever
 * drawable components sit on the same object. Enabling also applies the current palette at once,
 * since the event reports only later changes. If no manager exists at that moment, the component
 * stays unsubscribed until it is enabled again.
 */
#include "Tessel/Modules/ColorSystem/PaletteTint.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Render/Camera.hpp"
#include "Engine/Render/SpriteRenderer.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/UI/Graphic.hpp"
#include "Tessel/Modules/ColorSystem/ColorManager.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::ColorSystem::PaletteTint, "Tessel.Modules.ColorSystem.PaletteTint", 0)

namespace Tessel::Modules::ColorSystem {

void PaletteTint::Describe(Engine::Fields& fields) { fields.Field("role", role); }

void PaletteTint::OnEnable() {
  ColorManager* colors = ColorManager::Instance();
  if (!colors) return;
  colors->OnPaletteChanged.Add(this, &PaletteTint::Apply);
  Apply(colors->GetCurrentPalette());
}

void PaletteTint::OnDisable() {
  // The manager can already be gone when this runs, and then there is nothing to unsubscribe from.
  if (ColorManager* colors = ColorManager::Instance()) colors->OnPaletteChanged.Remove(this, &PaletteTint::Apply);
}

void PaletteTint::Apply(ColorPalette* palette) {
  // A manager without palettes gives null; the object then keeps the colours it has.
  if (!palette) return;
  const Engine::Color color = palette->ColorOf(role);
  if (auto* graphic = GetComponent<Engine::Graphic>()) graphic->color = color;
  if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) sprite->color = color;
  if (auto* camera = GetComponent<Engine::Camera>()) {
    // The bottom role colours the foot of the camera's background gradient, any other its top.
    if (role == PaletteRole::BackgroundBottom) camera->backgroundBottomColor = color;
    else camera->backgroundColor = color;
  }
}

}  // namespace Tessel::Modules::ColorSystem
