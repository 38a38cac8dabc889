/*
 * Feeds the level's progress bar and colours it. The destructible manager's ratio event moves the
 * slider, and the level's ready event, received over the game event bus, paints the fill and the
 * handle in the level's main colour. The bus registration begins in OnEnable, the progress
 * subscription in OnStart, and OnDisable ends both.
 */
#include "Quenlock/UI/GameUI.hpp"

#include "Engine/Core/DecimalText.hpp"
#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Events/GameEventBus.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/Core/Level.hpp"
#include "Quenlock/Core/LevelManager.hpp"
#include "Quenlock/DestructibleSystem/DestructibleManager.hpp"
#include "Tessel/Core/TesselManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::UI::GameUI, "Quenlock.UI.GameUI", 0)

namespace Quenlock::UI {

void GameUI::Describe(Engine::Fields& fields) {
  fields.Field("fillImage", fillImage);
  fields.Field("handle", handle);
  fields.Field("progressSlider", progressSlider);
}

void GameUI::OnStart() {
  // The manager is remembered so that OnDisable removes the handler from the same object it was
  // added to.
  _progressSource = DestructibleSystem::DestructibleManager::Instance();
  if (_progressSource) _progressSource->OnProgressionRatioChanged.Add(this, &GameUI::OnProgressionChanged);
}

void GameUI::OnEnable() { Engine::GameEventBus::Register(this); }

void GameUI::OnDisable() {
  Engine::GameEventBus::Unregister(this);
  // The source is null until OnStart has found a manager, hence the check.
  if (_progressSource) _progressSource->OnProgressionRatioChanged.Remove(this, &GameUI::OnProgressionChanged);
  _progressSource.Reset();
}

void GameUI::OnProgressionChanged(float value) {
  // A line a hit: only a debug run wants them.
  if (Tessel::Core::TesselManager::DebugMode()) Engine::Debug::Log(Engine::DecimalText(value), &GameObject());
  if (progressSlider) progressSlider->SetValue(value);
}

void GameUI::OnGameEvent(const std::string& eventName) {
  // The bus delivers events by name, so others must be turned away here.
  if (eventName != Core::Level::ReadyEvent) return;
  Engine::Debug::Log("Level is Ready", &GameObject());
  Core::LevelManager* levelManager = Core::LevelManager::Instance();
  const Core::Level* level = levelManager ? levelManager->CurrentLevel() : nullptr;
  // Without a current level both images keep the colours they have.
  if (!level) return;
  if (fillImage) fillImage->color = level->MainColor();
  if (handle) handle->color = level->MainColor();
}

}  // namespace Quenlock::UI
