#pragma once
// Base of the components that follow the current palette: Apply runs when the
// component is enabled and on every palette change while it is.
#include "Engine/Scene/Component.hpp"
#include "Tessel/Modules/ColorSystem/ColorPalette.hpp"

namespace Tessel::Modules::ColorSystem {

class PaletteFollower : public Engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void Apply(ColorPalette* palette) = 0;

 private:
  void OnPaletteChanged(ColorPalette* palette) { Apply(palette); }
};

}  // namespace Tessel::Modules::ColorSystem
