/*
 * Turns a press of Escape into one step back. Back tries its choices in order and stops at the
 * first that applies: a pending question swallows the press, then an open menu is closed, then
 * pause is toggled.
 */
#include "Tessel/UI/MenuSystem/MenuBackKey.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Modules/AskSystem/AskManager.hpp"
#include "Tessel/UI/MenuSystem/Menu.hpp"
#include "Tessel/UI/MenuSystem/MenuManager.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::MenuSystem::MenuBackKey, "Tessel.UI.MenuSystem.MenuBackKey", 0)

namespace Tessel::UI::MenuSystem {

void MenuBackKey::Describe(Engine::Fields& fields) { fields.Field("closeOrder", closeOrder, Engine::Names::IdOf("menu")); }

void MenuBackKey::OnUpdate() {
  if (Engine::Input::GetKeyDown(Engine::Key::Escape)) Back();
}

void MenuBackKey::Back() {
  // A question waits for its answer, which alone gives time back.
  if (auto* ask = Modules::AskSystem::AskManager::Instance(); ask && ask->IsAsking()) return;
  if (TryCloseTopMenu()) return;
  auto* game = Core::GameManager::Instance();
  if (!game || game->CurrentState() != Core::GameState::InGame) return;
  game->SetPause(!game->IsPaused());
}

bool MenuBackKey::TryCloseTopMenu() {
  auto* menus = MenuManager::Instance();
  if (!menus) return false;
  for (const std::string& name : closeOrder) {
    Menu* menu = nullptr;
    // Unknown names and closed menus are passed over. IsOpen turns false as soon as a menu starts
    // closing, so a second press during its animation moves on to the next open menu in the list.
    if (!menus->TryGetMenu(name, menu) || !menu->IsOpen()) continue;
    menus->TryClose(name);
    return true;
  }
  return false;
}

}  // namespace Tessel::UI::MenuSystem
