#pragma once
// The kit module of achievements: sets every achievement up when the kit
// boots (which reads what was reached), saves them with the other modules,
// and tells everyone of each completion.
#include <vector>

#include "Engine/Core/Event.hpp"
#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Component.hpp"
#include "Tessel/Core/ISave.hpp"
#include "Tessel/Core/ISetup.hpp"

namespace Tessel::Modules::AchievementSystem {

class Achievement;

class AchievementManager : public Engine::Component, public Core::ISetup, public Core::ISave {
 public:
  std::vector<Engine::AssetRef<Achievement>> allAchievements;

  // Raised by every completion, with the achievement.
  Engine::Event<Achievement&> OnAnyAchievementCompleted;

  // Set by Setup; null before the kit has booted.
  static AchievementManager* Instance();

  void Setup(Core::TesselManager& tesselManager) override;
  void Save() override;
  // Called by an achievement this manager set up, when it completes.
  void OnAchievementCompleted(Achievement& achievement);

  void Describe(Engine::Fields& fields) override;
};

}  // namespace Tessel::Modules::AchievementSystem
