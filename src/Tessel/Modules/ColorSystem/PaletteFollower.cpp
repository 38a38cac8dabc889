/*
 * Subscribes before it applies the current palette, so a component enabled late still starts in
 * the right colours; with no ColorManager, neither enabling nor disabling does anything.
 */
#include "Tessel/Modules/ColorSystem/PaletteFollower.hpp"

#include "Tessel/Modules/ColorSystem/ColorManager.hpp"

namespace Tessel::Modules::ColorSystem {

void PaletteFollower::OnEnable() {
  ColorManager* colors = ColorManager::Instance();
  if (!colors) return;
  colors->OnPaletteChanged.Add(this, &PaletteFollower::OnPaletteChanged);
  Apply(colors->GetCurrentPalette());
}

void PaletteFollower::OnDisable() {
  if (ColorManager* colors = ColorManager::Instance())
    colors->OnPaletteChanged.Remove(this, &PaletteFollower::OnPaletteChanged);
}

}  // namespace Tessel::Modules::ColorSystem
