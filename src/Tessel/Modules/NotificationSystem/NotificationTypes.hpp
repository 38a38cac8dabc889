#pragma once
// The icon kinds of a notification and the message handed to the popup.
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Texture;
template <typename E>
struct EnumNames;
}  // namespace Engine

namespace Tessel::Modules::NotificationSystem {

enum class NotificationIconType { Idle = 0, Warning = 1 };

struct NotificationData {
  std::string Text;
  std::shared_ptr<Engine::Texture> Sprite;  // none: the icon shows nothing
};

}  // namespace Tessel::Modules::NotificationSystem

template <>
struct Engine::EnumNames<Tessel::Modules::NotificationSystem::NotificationIconType> {
  static constexpr std::string_view names[] = {"Idle", "Warning"};
};
