#pragma once
// Base of every clickable control of the kit's screens. It handles the clicks
// of a UI button (its own object's when `button` is left empty): each click
// writes a debug line when asked, plays the kit's click sound and then runs
// the subclass's Click. Overrides of Click call SimpleButton::Click first.
#include <string>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/UI/Button.hpp"

namespace Tessel::UI {

class SimpleButton : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> button;
  std::string text;  // when set, the caption of the first label below the button
  bool clickSound = true;
  bool debugMode = false;

  // Writes `text` into the first label below the button. Authoring tools call
  // it; the creation step does too, since scenes are written by hand here.
  virtual void FillIn();
  // A descriptive label for tools and logs.
  virtual std::string GetButtonName() const = 0;

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;

 protected:
  virtual void Click();

 private:
  void TakeButton();
  // A member subscription: it ends with this component, whichever goes first.
  void HandleClick() { Click(); }
};

}  // namespace Tessel::UI
