#pragma once
// Fills its object's sprite with a soft vertical gradient between two colours
// of the current palette (the play field's sky: top and bottom), and follows
// every palette change while enabled. The picture is a small opaque texture
// made here, so drawing it costs no more than a plain copy.
#include "Tessel/Modules/ColorSystem/PaletteFollower.hpp"

namespace Tessel::Modules::ColorSystem {

class PaletteGradient : public PaletteFollower {
 public:
  PaletteRole top = PaletteRole::Background;
  PaletteRole bottom = PaletteRole::BackgroundBottom;
  int rows = 128;  // of the texture, which is 2 pixels wide

  void Describe(Engine::Fields& fields) override;

 protected:
  void Apply(ColorPalette* palette) override;
};

}  // namespace Tessel::Modules::ColorSystem
