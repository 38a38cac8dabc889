#pragma once
// Shows a score's current or best value. Like the wallet display it can punch
// an icon on every change that is not a reset (our addition, for the HUD).
#include <string_view>

#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/UI/UIImage.hpp"
#include "Tessel/Modules/ScoreSystem/ScoreData.hpp"
#include "Tessel/Modules/Shared/BaseDisplay.hpp"
#include "Tessel/Modules/Shared/IconPunch.hpp"

namespace Tessel::Modules::ScoreSystem {

enum class ScoreType { CurrentScore = 0, BestScore = 1 };

std::string_view ToString(ScoreType type);

class ScoreDisplay : public Shared::BaseDisplay {
 public:
  Engine::AssetRef<ScoreData> scoreData;
  Engine::Ref<Engine::UIImage> scoreImage;
  ScoreType scoreType = ScoreType::CurrentScore;
  bool animateWhenUpdated = false;
  Engine::Ref<Engine::GameObject> iconToAnimate;

  std::string GetDisplayName() const override;
  void Describe(Engine::Fields& fields) override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnScoreModified(ScoreModifyData data);
  void OnBestScoreChanged(int bestScore);
  void Punch();

  Shared::IconPunch _punch;
};

}  // namespace Tessel::Modules::ScoreSystem

template <>
struct Engine::EnumNames<Tessel::Modules::ScoreSystem::ScoreType> {
  static constexpr std::string_view names[] = {"CurrentScore", "BestScore"};
};
