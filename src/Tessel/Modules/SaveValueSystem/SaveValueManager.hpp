#pragma once
// The kit module that loads its listed saved values at set-up and saves them
// (each only if it changed) when the root manager saves.
#include <vector>

#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Component.hpp"
#include "Tessel/Core/ISave.hpp"
#include "Tessel/Core/ISetup.hpp"
#include "Tessel/Modules/SaveValueSystem/BaseSaveValue.hpp"

namespace Tessel::Modules::SaveValueSystem {

class SaveValueManager : public Engine::Component, public Core::ISetup, public Core::ISave {
 public:
  std::vector<Engine::AssetRef<BaseSaveValue>> saveValues;

  void Setup(Core::TesselManager& tesselManager) override;
  void Save() override;
  void Describe(Engine::Fields& fields) override;
};

}  // namespace Tessel::Modules::SaveValueSystem
