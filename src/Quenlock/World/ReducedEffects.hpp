#pragma once
// Follows the player's "reduced effects" setting: while it is on, the
// renderer draws no ball trails and no camera shake, and bursts and the
// picture's debris are a quarter of their size. Sits in the game scene and
// follows the setting while enabled.
#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Component.hpp"
#include "Tessel/Modules/SaveValueSystem/SaveValueBool.hpp"

namespace Quenlock::World {

class ReducedEffects : public Engine::Component {
 public:
  Engine::AssetRef<Tessel::Modules::SaveValueSystem::SaveValueBool> saveValue;

  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(bool reduced);
};

}  // namespace Quenlock::World
