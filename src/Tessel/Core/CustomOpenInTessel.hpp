#pragma once
// Designer data only: a sprite and a text that a custom entry of the kit shows.
// Nothing in the kit reads it at run time.
#include <string>

#include "Engine/Scene/Component.hpp"

namespace Tessel::Core {

class CustomOpenInTessel : public Engine::Component {
 public:
  std::string sprite;  // image under assets/, empty for none
  std::string text = "Custom";

  const std::string& Sprite() const { return sprite; }
  const std::string& Text() const { return text; }
  void Describe(Engine::Fields& fields) override;
};

}  // namespace Tessel::Core
