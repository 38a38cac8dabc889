/*
 * Collects the menus below its object and opens or closes them by name. OnCreate fills the name
 * map that TryGetMenu reads, and the other lookups go through TryGetMenu.
 */
#include "Tessel/UI/MenuSystem/MenuManager.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::MenuSystem::MenuManager, "Tessel.UI.MenuSystem.MenuManager", 0)

namespace Tessel::UI::MenuSystem {

void MenuManager::Describe(Engine::Fields& fields) {
  fields.Field("closeAllAtStart", closeAllAtStart);
  fields.Field("toOpenAtStart", toOpenAtStart);
}

void MenuManager::OnCreate() {
  Tessel::Core::InstanceSlot<MenuManager>::Set(this);
  // Registered under both types: the buttons ask for the class, the menu follower for the
  // interface.
  Tessel::Core::InstanceSlot<IMenuRegistry>::Set(this);
  _menusDic.clear();
  _menus.clear();
  for (Menu* menu : GameObject().GetComponentsInChildren<Menu>(true)) _menus.emplace_back(menu);
  for (const Engine::Ref<Menu>& menu : _menus) {
    if (!menu) continue;
    menu->Setup(*this);
    // A later menu with a name already taken is still set up and closed, but cannot be reached by
    // name.
    _menusDic.try_emplace(menu->MenuName(), menu);
    if (closeAllAtStart && menu != toOpenAtStart) menu->SetActive(false, true);
  }
  // Comes after the loop because Setup may have just deactivated this very menu.
  if (toOpenAtStart) toOpenAtStart->SetActive(true, true);
}

bool MenuManager::TryGetMenu(std::string_view menuName, Menu*& menu) const {
  const auto found = _menusDic.find(std::string(menuName));
  // The reference may have gone empty since creation; such a menu counts as unknown.
  menu = found == _menusDic.end() ? nullptr : found->second.Get();
  return menu != nullptr;
}

Engine::GameObject* MenuManager::MenuObject(std::string_view menuName) const {
  Menu* menu = nullptr;
  return TryGetMenu(menuName, menu) ? &menu->GameObject() : nullptr;
}

void MenuManager::TryOpen(std::string_view menuName) {
  Menu* menu = nullptr;
  if (TryGetMenu(menuName, menu)) menu->SetActive(true, false);
}

void MenuManager::TryClose(std::string_view menuName) {
  Menu* menu = nullptr;
  if (TryGetMenu(menuName, menu)) menu->SetActive(false, false);
}

}  // namespace Tessel::UI::MenuSystem
