#pragma once
// The menu registry of a scene's UI. When created it sets up every Menu below
// it (inactive ones included, in hierarchy order), files them by name (the
// first menu under a name keeps it), closes them all but toOpenAtStart at once
// and opens toOpenAtStart at once. Names it does not know are ignored.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Core/InstanceSlot.hpp"
#include "Tessel/UI/IMenuRegistry.hpp"
#include "Tessel/UI/MenuSystem/Menu.hpp"

namespace Tessel::UI::MenuSystem {

class MenuManager : public Engine::Component, public IMenuRegistry {
 public:
  bool closeAllAtStart = true;
  Engine::Ref<Menu> toOpenAtStart;

  // The registry created last; empty once it is destroyed.
  static MenuManager* Instance() { return Tessel::Core::InstanceSlot<MenuManager>::Get(); }

  bool TryGetMenu(std::string_view menuName, Menu*& menu) const;
  void TryOpen(std::string_view menuName) override;
  void TryClose(std::string_view menuName) override;
  Engine::GameObject* MenuObject(std::string_view menuName) const override;
  void Close(Menu& menu) { menu.SetActive(false, false); }

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;

 private:

  std::vector<Engine::Ref<Menu>> _menus;
  std::unordered_map<std::string, Engine::Ref<Menu>> _menusDic;
};

}  // namespace Tessel::UI::MenuSystem
