#pragma once
// Announces every completed achievement: its description, for 2 seconds,
// with the idle icon, over any message on screen.
//
// The announcement goes through Show, a seam the notification module fills
// in when it boots (SetShow); until then, and whenever it is cleared, the
// announcement is written to the log as "Achievement => {description}".
#include <functional>
#include <string>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Tessel::Modules::AchievementSystem {

class Achievement;
class AchievementManager;

class AchievementsNotification : public Engine::Component {
 public:
  static constexpr float kSeconds = 2.0f;
  // Shows text for the given seconds, idle icon, forced over any message.
  using Show = std::function<void(const std::string& text, float seconds)>;
  static void SetShow(Show show);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Announce(Achievement& achievement);

  Engine::Ref<AchievementManager> _manager;  // the one subscribed to
};

}  // namespace Tessel::Modules::AchievementSystem
