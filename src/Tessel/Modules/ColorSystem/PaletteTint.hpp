#pragma once
// Colours its object from the current palette: a UI graphic (image, label), a
// sprite or a camera's background, whichever the object has, in the colour of
// `role` (the role BackgroundBottom gives a camera the foot of its gradient). It follows every palette change while enabled.
#include "Engine/Scene/Component.hpp"
#include "Tessel/Modules/ColorSystem/ColorPalette.hpp"

namespace Tessel::Modules::ColorSystem {

class PaletteTint : public Engine::Component {
 public:
  PaletteRole role = PaletteRole::Background;

  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(ColorPalette* palette);
};

}  // namespace Tessel::Modules::ColorSystem
