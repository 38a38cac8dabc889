#pragma once
// A button that opens and closes menus: Custom opens every name of toOpen,
// then closes every name of toClose, through the scene's registry; CloseMe
// closes the menu that holds the button. Empty names are skipped; a name the
// registry does not know is reported with a warning.
#include <string>
#include <string_view>
#include <vector>

#include "Tessel/UI/SimpleButton.hpp"

namespace Tessel::UI::MenuSystem {

class MenuButton : public SimpleButton {
 public:
  enum class MenuButtonType { None = 0, Custom = 1, CloseMe = 2 };

  MenuButtonType menuButtonType = MenuButtonType::Custom;
  std::vector<std::string> toOpen{"", ""};
  std::vector<std::string> toClose{"", ""};

  std::string GetButtonName() const override;
  void Describe(Engine::Fields& fields) override;

 protected:
  void Click() override;

 private:
  void CloseOwnMenu();
  void OpenAndClose();
};

}  // namespace Tessel::UI::MenuSystem

namespace Engine {
template <typename E>
struct EnumNames;
template <>
struct EnumNames<Tessel::UI::MenuSystem::MenuButton::MenuButtonType> {
  static constexpr std::string_view names[] = {"None", "Custom", "CloseMe"};
};
}  // namespace Engine
