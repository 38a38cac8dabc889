#pragma once
// Colours its object from the current palette: a UI graphic (image, label), a
// sprite or a camera's background, whichever the object has, in the colour of
// `role`. It follows every palette change while enabled.
#include "Tessel/Modules/ColorSystem/PaletteFollower.hpp"

namespace Tessel::Modules::ColorSystem {

class PaletteTint : public PaletteFollower {
 public:
  PaletteRole role = PaletteRole::Background;

  void Describe(Engine::Fields& fields) override;

 protected:
  void Apply(ColorPalette* palette) override;
};

}  // namespace Tessel::Modules::ColorSystem
