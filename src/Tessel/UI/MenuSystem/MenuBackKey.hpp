#pragma once
// Escape (and a phone's back key, which arrives as Escape) steps back: it
// closes the first open menu of closeOrder (the designer lists them topmost
// first: a page over a screen over the pause menu), else, while the game is
// on, pauses it or, paused, resumes it. Anywhere else, and while a question
// waits for its answer, it does nothing. One per scene's UI, next to the menu
// registry.
#include <string>
#include <vector>

#include "Engine/Scene/Component.hpp"

namespace Tessel::UI::MenuSystem {

class MenuBackKey : public Engine::Component {
 public:
  std::vector<std::string> closeOrder;

  // What one press does; the key calls it, tests may too.
  void Back();

  void Describe(Engine::Fields& fields) override;
  void OnUpdate() override;

 private:
  bool TryCloseTopMenu();
};

}  // namespace Tessel::UI::MenuSystem
