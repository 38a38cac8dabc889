/*
 * Shows and hides one menu panel, through its MenuAnimation or at once. Changes go through
 * SetActive, which records the wanted state in _isOpen straight away, while the object's own
 * active flag may follow later, when the closing animation completes. Setup finds the animation,
 * so a menu that was never set up changes at once.
 */
#include "Tessel/UI/MenuSystem/Menu.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/UI/MenuSystem/MenuAnimation.hpp"
#include "Tessel/UI/MenuSystem/MenuManager.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::MenuSystem::Menu, "Tessel.UI.MenuSystem.Menu", 0)

namespace Tessel::UI::MenuSystem {

void Menu::Describe(Engine::Fields& fields) {
  fields.Field("menuName", menuName, Engine::Names::UniqueId("menu"));
  fields.Field("canvasGroup", canvasGroup);
  fields.Field("setAsLastChild", setAsLastChild);
  fields.Field("deactivateAtStart", deactivateAtStart);
  fields.Field("resetPosAtStart", resetPosAtStart);
}

void Menu::Setup(MenuManager& menuManager) {
  _menuManager = &menuManager;
  if (!canvasGroup) canvasGroup = GameObject().GetComponent<Engine::CanvasGroup>();
  _menuAnimation = GameObject().GetComponent<MenuAnimation>();
  if (deactivateAtStart) SetActive(false, true);
  if (resetPosAtStart)
    if (Engine::RectTransform* rect = GameObject().Rect()) rect->anchoredPosition = {0.0f, 0.0f};
}

void Menu::SetActive(bool active, bool force) {
  if (!force) {
    // _isOpen starts as true, so an unforced opening does nothing until the menu has been closed
    // once.
    if (_isOpen == active) return;
    _isOpen = active;
    if (Animate(active)) return;
  }
  // A forced change records the state too, so the next unforced call compares against what is
  // really shown.
  _isOpen = active;
  ChangeAtOnce(active);
}

// Starts the way in or out when the animation has items for it.
bool Menu::Animate(bool open) {
  if (!_menuAnimation || !_menuAnimation->HasAnimation(open)) return false;
  // The callbacks hold a reference they can test, as the menu may be destroyed before the
  // animation ends.
  Engine::Ref<Menu> self(this);
  if (open) {
    GameObject().SetActive(true);
    _menuAnimation->Open().OnComplete([self] {
      if (self) self->ShowFully();
    });
    if (setAsLastChild) GameObject().SetAsLastSibling();
  } else {
    // A menu opened again before its way out ends stays open.
    _menuAnimation->Close().OnComplete([self] {
      if (self && !self->_isOpen) self->GameObject().SetActive(false);
    });
  }
  return true;
}

void Menu::ChangeAtOnce(bool open) {
  GameObject().SetActive(open);
  if (!open) return;
  ShowFully();
  if (setAsLastChild) GameObject().SetAsLastSibling();
}

void Menu::ShowFully() {
  if (canvasGroup) canvasGroup->alpha = 1.0f;
}

}  // namespace Tessel::UI::MenuSystem
