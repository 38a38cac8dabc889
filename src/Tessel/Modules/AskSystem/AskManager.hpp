#pragma once
// The kit module that puts one question at a time to the player in its
// AskPopup and can freeze game time until the question is answered.
//
// Time frozen here is always given back: when the question shown is answered
// (even if it was forced over the one that froze time), when it is lost
// unanswered (its popup hidden or destroyed, the module destroyed). Given
// back means 1, or 0 while the game manager is paused, so an answer never
// lets play run behind the pause menu. A scene loaded while a freezing
// question is open (its new game manager lets time run) is frozen again.
#include <functional>
#include <memory>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Core/IGameActionListener.hpp"
#include "Tessel/Core/ISetup.hpp"
#include "Tessel/Modules/AskSystem/Question.hpp"
#include "Tessel/Core/InstanceSlot.hpp"

namespace Tessel::Modules::AskSystem {

class AskPopup;

class AskManager : public Engine::Component, public Core::ISetup, public Core::IGameActionListener {
 public:
  Engine::Ref<AskPopup> askPopup;

  // Set by Setup; empty before the kit boots and once the module is gone.
  static AskManager* Instance() { return Tessel::Core::InstanceSlot<AskManager>::Get(); }
  bool IsAsking() const { return _isAsking; }
  // Time stands still for a question of this module.
  bool HoldsTime() const { return _holdsTime; }

  void Setup(Core::TesselManager& tesselManager) override;
  // Dropped while another question is open, unless force.
  void Ask(Question question, bool freezeTime, bool force);

  void OnGameAction(Core::GameAction action) override;

  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:

  void OnAnswer(const std::string& questionText, const QuestionAnswer& answer);
  void FreezeTime();
  void GiveTimeBack();

  bool _isAsking = false;
  bool _holdsTime = false;
};

}  // namespace Tessel::Modules::AskSystem
