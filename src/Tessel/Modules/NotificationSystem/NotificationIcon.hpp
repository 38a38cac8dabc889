#pragma once
// The picture of one icon kind. A component on a child of the notification
// module, so designers list the icons as objects.
#include <string>

#include "Engine/Scene/Component.hpp"
#include "Tessel/Modules/NotificationSystem/NotificationTypes.hpp"

namespace Tessel::Modules::NotificationSystem {

class NotificationIcon : public Engine::Component {
 public:
  NotificationIconType type = NotificationIconType::Idle;
  std::string sprite;  // a picture under assets/ ("ui/icons/bell.png")

  void Describe(Engine::Fields& fields) override;
};

}  // namespace Tessel::Modules::NotificationSystem
