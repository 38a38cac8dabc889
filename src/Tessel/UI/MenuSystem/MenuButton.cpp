/*
 * Carries out a menu button's click and builds its display name from the same settings. Click runs
 * the base button's behaviour first, then branches on menuButtonType; None adds nothing to it.
 * CloseMe works on the enclosing menu directly, while Custom looks names up in the registry.
 */
#include "Tessel/UI/MenuSystem/MenuButton.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Quoted.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/UI/MenuSystem/MenuManager.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::MenuSystem::MenuButton, "Tessel.UI.MenuSystem.MenuButton", 0)

namespace Tessel::UI::MenuSystem {

void MenuButton::Describe(Engine::Fields& fields) {
  SimpleButton::Describe(fields);
  fields.Field("menuButtonType", menuButtonType);
  fields.Field("toOpen", toOpen, Engine::Names::IdOf("menu"));
  fields.Field("toClose", toClose, Engine::Names::IdOf("menu"));
}

std::string MenuButton::GetButtonName() const {
  if (menuButtonType != MenuButtonType::Custom) {
    // The enum value is the index into names, so both must keep the same order without gaps:
    // CloseMe is 2 and gives "Menu Button - CloseMe".
    const auto type = static_cast<std::size_t>(menuButtonType);
    return "Menu Button - " + std::string(Engine::EnumNames<MenuButtonType>::names[type]);
  }
  std::string name = "Button";
  // Only the first entry of each list shows: toOpen {"Shop", "Map"} with toClose {"Start", ""}
  // gives "Button - Open => Shop - Close => Start".
  if (!toOpen.empty() && !toOpen.front().empty()) name += " - Open => " + toOpen.front();
  if (!toClose.empty() && !toClose.front().empty()) name += " - Close => " + toClose.front();
  return name;
}

void MenuButton::Click() {
  SimpleButton::Click();
  if (menuButtonType == MenuButtonType::CloseMe) CloseOwnMenu();
  else if (menuButtonType == MenuButtonType::Custom) OpenAndClose();
}

void MenuButton::CloseOwnMenu() {
  if (Menu* menu = GameObject().GetComponentInParent<Menu>()) menu->SetActive(false, false);
  else Engine::Debug::LogWarning("Menu button " + Engine::Quoted(GameObject().Name()) + " lies in no menu", &GameObject());
}

void MenuButton::OpenAndClose() {
  MenuManager* registry = MenuManager::Instance();
  // With no registry in the scene, each non-empty name ends in the warning.
  auto each = [&](const std::vector<std::string>& names, void (MenuManager::*act)(std::string_view)) {
    for (const std::string& name : names) {
      if (name.empty()) continue;
      Menu* menu = nullptr;
      if (registry && registry->TryGetMenu(name, menu)) (registry->*act)(name);
      else Engine::Debug::LogWarning("Menu button " + Engine::Quoted(GameObject().Name()) + " names no menu of the scene: " + Engine::Quoted(name), &GameObject());
    }
  };
  // Opening runs before closing, so a name in both lists ends up closed.
  each(toOpen, &MenuManager::TryOpen);
  each(toClose, &MenuManager::TryClose);
}

}  // namespace Tessel::UI::MenuSystem
