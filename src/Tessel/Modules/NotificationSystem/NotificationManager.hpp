#pragma once
// The kit module that shows short messages with an icon in its one popup.
// There is no queue: a request while a message is on screen is dropped, or
// with force shown in place of the current one, restarting its timing. Each
// message shown plays showFeedbacks (its sound). In its first frame it shows
// what the save stores have to tell the player (a save set aside, progress
// not kept).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Feedback/FeedbackPlayer.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Core/ISetup.hpp"
#include "Tessel/Modules/NotificationSystem/NotificationIcon.hpp"
#include "Tessel/Modules/NotificationSystem/NotificationTypes.hpp"

namespace Tessel::Modules::NotificationSystem {

class NotificationPopup;

class NotificationManager : public Engine::Component, public Core::ISetup {
 public:
  Engine::Ref<NotificationPopup> notificationPopup;
  std::vector<Engine::Ref<NotificationIcon>> icons;
  Engine::Ref<Engine::FeedbackPlayer> showFeedbacks;

  static constexpr float kSaveNoticeSeconds = 8.0f;

  // Set by Setup; empty before the kit boots and once the module is gone.
  static NotificationManager* Instance() { return _instance.Get(); }
  // A message is on screen or leaving.
  bool IsNotifying() const { return _isNotifying; }

  void Setup(Core::TesselManager& tesselManager) override;
  void Notify(const std::string& text, float duration, NotificationIconType type, bool force);
  void NotificationDone() { _isNotifying = false; }

  void Describe(Engine::Fields& fields) override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static inline Engine::Ref<NotificationManager> _instance;

  std::shared_ptr<Engine::Texture> Picture(NotificationIconType type) const;

  bool _isNotifying = false;
  std::map<NotificationIconType, std::string> _iconsDic;
};

}  // namespace Tessel::Modules::NotificationSystem
