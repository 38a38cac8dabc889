#pragma once
// One screen of a level (start, in-game overlay, win, lose, pause, ...): a
// panel under the scene's MenuManager, filed by its name. Opening and closing
// play the MenuAnimation on the same object when it has items for that way,
// and change the object at once otherwise. Only the registry sets a menu up.
#include <string>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/UI/CanvasGroup.hpp"

namespace Tessel::UI::MenuSystem {

class MenuAnimation;
class MenuManager;

class Menu : public Engine::Component {
 public:
  std::string menuName = "Menu Name";
  Engine::Ref<Engine::CanvasGroup> canvasGroup;  // the group on the menu's own object when left empty
  bool setAsLastChild = true;  // drawn above its siblings when it opens
  bool deactivateAtStart = true;
  bool resetPosAtStart = true;

  const std::string& MenuName() const { return menuName; }
  bool IsOpen() const { return _isOpen; }

  void Setup(MenuManager& menuManager);
  void Open(bool force = false) { SetActive(true, force); }
  void Close(bool force = false) { SetActive(false, force); }
  // force skips both the "already so" check and the animation.
  void SetActive(bool active, bool force = false);

  void Describe(Engine::Fields& fields) override;

 private:
  bool Animate(bool open);
  void ChangeAtOnce(bool open);
  void ShowFully();

  bool _isOpen = true;
  Engine::Ref<MenuManager> _menuManager;
  Engine::Ref<MenuAnimation> _menuAnimation;
};

}  // namespace Tessel::UI::MenuSystem
