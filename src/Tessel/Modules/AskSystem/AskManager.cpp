/*
 * Opens one question at a time in the popup and tracks two separate facts: whether a question is
 * open, and whether this module is holding time at zero. Ask sets them, and the popup's callback
 * leads to OnAnswer, which clears them. OnUpdate and OnDestroy cover the ways a question can end
 * without an answer. Both changes of time scale go through FreezeTime and GiveTimeBack, so
 * _holdsTime stays in step with them.
 */
#include "Tessel/Modules/AskSystem/AskManager.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Core/TesselManager.hpp"
#include "Tessel/Core/TesselTimeManager.hpp"
#include "Tessel/Modules/AskSystem/AskPopup.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::AskSystem::AskManager, "Tessel.Modules.AskSystem.AskManager", 0)

namespace Tessel::Modules::AskSystem {

void AskManager::Describe(Engine::Fields& fields) { fields.Field("askPopup", askPopup); }

void AskManager::Setup(Core::TesselManager&) {
  Tessel::Core::InstanceSlot<AskManager>::Set(this);
  if (askPopup) askPopup->GameObject().SetActive(false);
}

void AskManager::Ask(Question question, bool freezeTime, bool force) {
  // A dropped question leaves no trace: its answers never run and time is not touched.
  if (!force && _isAsking) return;
  _isAsking = true;
  if (freezeTime) FreezeTime();
  // Copied before the question is moved into the popup, because the callback still needs the text
  // for the log.
  const std::string text = question.Text();
  if (askPopup) {
    // The popup keeps the callback and may call it after this module is gone, so it captures a
    // checked Ref instead of a bare this.
    Engine::Ref<AskManager> self(this);
    askPopup->Ask(std::move(question), [self, text](const QuestionAnswer& answer) {
      if (self) self->OnAnswer(text, answer);
    });
  }
  if (Core::TesselManager::DebugMode()) Engine::Debug::Log("Question => <color=White>" + text + "</color>");
}

void AskManager::OnAnswer(const std::string& questionText, const QuestionAnswer& answer) {
  _isAsking = false;
  if (_holdsTime) GiveTimeBack();
  if (Core::TesselManager::DebugMode())
    Engine::Debug::Log("Question => <color=White>" + questionText + "</color> Answer => <color=White>" +
                       answer.Answer() + "</color>");
}

void AskManager::OnEnable() { Core::GameActionEvent::AddListener(this); }
void AskManager::OnDisable() { Core::GameActionEvent::RemoveListener(this); }

void AskManager::OnGameAction(Core::GameAction action) {
  if (action == Core::GameAction::SceneLoaded && _holdsTime) FreezeTime();
}

// A question whose popup went away (hidden, or destroyed with its scene) can
// never be answered: it must not keep time frozen.
void AskManager::OnUpdate() {
  // With no popup set, a question counts as open only until this check next runs.
  if (!_isAsking || (askPopup && askPopup->GameObject().ActiveInHierarchy())) return;
  _isAsking = false;
  Engine::Debug::LogWarning("The open question lost its dialog before it was answered", &GameObject());
  if (_holdsTime) GiveTimeBack();
}

void AskManager::OnDestroy() {
  if (_holdsTime) GiveTimeBack();
}

void AskManager::FreezeTime() {
  _holdsTime = true;
  if (auto* time = Core::TesselTimeManager::Instance()) time->SetTimeScale(0.0f);
}

void AskManager::GiveTimeBack() {
  _holdsTime = false;
  const Core::GameManager* game = Core::GameManager::Instance();
  const bool paused = game && game->IsPaused();
  if (auto* time = Core::TesselTimeManager::Instance()) time->SetTimeScale(paused ? 0.0f : 1.0f);
}

}  // namespace Tessel::Modules::AskSystem
