#pragma once
// The scene's menus by name, as the menu follower (GameStateUI) opens and
// closes them while the game goes on. The menu registry (MenuManager)
// implements it: the menus are made of the kit's widgets and buttons, so the
// follower beside those widgets reaches them through this, not the other way
// round. Names the registry does not know are ignored.
#include <string_view>

#include "Tessel/Core/InstanceSlot.hpp"

namespace Engine {
class GameObject;
}

namespace Tessel::UI {

class IMenuRegistry {
 public:
  // The registry created last; null once it is destroyed.
  static IMenuRegistry* Instance() { return Core::InstanceSlot<IMenuRegistry>::Get(); }

  virtual ~IMenuRegistry() = default;
  virtual void TryOpen(std::string_view menuName) = 0;
  virtual void TryClose(std::string_view menuName) = 0;
  // The object of the menu filed under that name; null when there is none.
  virtual Engine::GameObject* MenuObject(std::string_view menuName) const = 0;
};

}  // namespace Tessel::UI
