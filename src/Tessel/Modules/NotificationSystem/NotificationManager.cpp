#include "Tessel/Modules/NotificationSystem/NotificationManager.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Engine/UI/GraphicsPreload.hpp"
#include "Tessel/Core/TesselManager.hpp"
#include "Tessel/Modules/AchievementSystem/AchievementsNotification.hpp"
#include "Tessel/Modules/NotificationSystem/NotificationPopup.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::NotificationSystem::NotificationManager,
                          "Tessel.Modules.NotificationSystem.NotificationManager", 0)

namespace Tessel::Modules::NotificationSystem {

void NotificationManager::Describe(Engine::Fields& fields) {
  fields.Field("notificationPopup", notificationPopup);
  fields.Field("icons", icons);
  fields.Field("showFeedbacks", showFeedbacks);
}

void NotificationManager::Setup(Core::TesselManager&) {
  _instance = this;
  // Emptied first, because try_emplace would otherwise keep the pictures of an earlier Setup.
  _iconsDic.clear();
  for (const Engine::Ref<NotificationIcon>& icon : icons)
    if (icon) _iconsDic.try_emplace(icon->type, icon->sprite);  // the first picture of a type wins
  // Messages come in the middle of play: their pictures are read now, while the game loads.
  for (const auto& [type, sprite] : _iconsDic) Picture(type);
  if (notificationPopup) {
    Engine::PreloadGraphics(notificationPopup->GameObject());
    notificationPopup->GameObject().SetActive(false);
  }
  // Completed achievements are announced here, over any message on screen.
  AchievementSystem::AchievementsNotification::SetShow([](const std::string& text, float seconds) {
    // The module is looked up at the time of the call instead of being captured, so a callback
    // that outlives it does nothing.
    if (NotificationManager* notifications = Instance()) notifications->Notify(text, seconds, NotificationIconType::Idle, true);
  });
}

// A player whose save was set aside, or whose progress this run cannot keep, is
// told in the first frame, once the popup and its sound are up.
void NotificationManager::OnStart() {
  if (Instance() != this) return;
  if (const std::string notice = Engine::SaveStore::PlayerNotice(); !notice.empty())
    Notify(notice, kSaveNoticeSeconds, NotificationIconType::Warning, true);
}

void NotificationManager::OnDestroy() {
  // Cleared when this module is the current one or none is left; if another module has taken the
  // instance since, the callback it registered stays.
  if (Instance() == this || !Instance()) AchievementSystem::AchievementsNotification::SetShow({});
}

void NotificationManager::Notify(const std::string& text, float duration, NotificationIconType type, bool force) {
  if (!force && _isNotifying) return;
  // Without a popup nothing can show, nor ever leave to clear the flag.
  _isNotifying = static_cast<bool>(notificationPopup);
  if (notificationPopup) {
    notificationPopup->Notify(NotificationData{text, Picture(type)}, duration);
    if (showFeedbacks) showFeedbacks->Play();
  }
  if (Core::TesselManager::DebugMode()) Engine::Debug::Log("Notification => <color=White>" + text + "</color>");
}

std::shared_ptr<Engine::Texture> NotificationManager::Picture(NotificationIconType type) const {
  const auto found = _iconsDic.find(type);
  Engine::Renderer* renderer = Engine::Renderer::Current();
  // An unlisted kind, an empty path or no current renderer gives null, and the message then shows
  // without a picture.
  if (found == _iconsDic.end() || found->second.empty() || !renderer) return nullptr;
  return renderer->LoadTexture(found->second);
}

}  // namespace Tessel::Modules::NotificationSystem
