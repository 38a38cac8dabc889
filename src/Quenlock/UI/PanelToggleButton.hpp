#pragma once
// A plain button that shows its panel when hidden and hides it when shown,
// with the kit's click sound. The settings panel opens this way until the
// menu system takes it over.
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/UI/Button.hpp"

namespace Quenlock::UI {

class PanelToggleButton : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::GameObject> panel;

  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Toggle();
};

}  // namespace Quenlock::UI
