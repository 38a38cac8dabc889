/*
 * Describes the palette's colours as asset fields and maps each role to one of them; no role leads
 * to brickColors, which is reached through its field.
 */
#include "Tessel/Modules/ColorSystem/ColorPalette.hpp"

#include "Engine/Data/Fields.hpp"

ENGINE_REGISTER_ASSET(Tessel::Modules::ColorSystem::ColorPalette, "Tessel.Modules.ColorSystem.ColorPalette")

namespace Tessel::Modules::ColorSystem {

void ColorPalette::Describe(Engine::Fields& fields) {
  fields.Field("playerColor", playerColor);
  fields.Field("backgroundColor", backgroundColor);
  fields.Field("backgroundBottomColor", backgroundBottomColor);
  fields.Field("accentColor", accentColor);
  fields.Field("textColor", textColor);
  fields.Field("dimColor", dimColor);
  fields.Field("brickColors", brickColors);
}

Engine::Color ColorPalette::ColorOf(PaletteRole role) const {
  switch (role) {
    case PaletteRole::Player: return playerColor;
    case PaletteRole::Background: return backgroundColor;
    case PaletteRole::BackgroundBottom: return backgroundBottomColor;
    case PaletteRole::Accent: return accentColor;
    case PaletteRole::Text: return textColor;
    case PaletteRole::Dim: return dimColor;
  }
  // Reached only by a value outside the listed roles. With no default case, a compiler can warn
  // when a new role is left out of the switch.
  return playerColor;
}

}  // namespace Tessel::Modules::ColorSystem
