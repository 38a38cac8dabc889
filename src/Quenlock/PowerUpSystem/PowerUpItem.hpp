#pragma once
// One entry of the power-up manager's list: a power-up template and the chance
// that it is released once picked. A designer asset, so a list of them is
// written as names ("asset:PowerUps/ThreeBall").
#include "Engine/Data/Asset.hpp"
#include "Engine/Data/TemplateRef.hpp"

namespace Quenlock::PowerUpSystem {

class PowerUpItem : public Engine::Asset {
 public:
  float spawnChance = 0.25f;
  Engine::TemplateRef powerUp;

  void Describe(Engine::Fields& fields) override;
};

}  // namespace Quenlock::PowerUpSystem
