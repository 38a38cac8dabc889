#pragma once
// The palette service: the designer's ordered palettes, the current one (its
// index persists under "CurrentPaletteIndexKey"), a step to the next and a
// random pick of another. Only NextPalette raises OnPaletteChanged.
//
// A stored index that no longer names a palette (the designer removed some)
// starts the run on palette 0, with a warning. With no palettes at all the
// service logs an error at set-up and gives no palette.
#include <vector>

#include "Engine/Core/Event.hpp"
#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Component.hpp"
#include "Tessel/Core/IPalettes.hpp"
#include "Tessel/Core/ISave.hpp"
#include "Tessel/Core/ISetup.hpp"
#include "Tessel/Modules/ColorSystem/ColorPalette.hpp"

namespace Tessel::Modules::ColorSystem {

class ColorManager : public Engine::Component, public Core::ISetup, public Core::ISave, public Core::IPalettes {
 public:
  static constexpr const char* CurrentPaletteIndexKey = "CurrentPaletteIndexKey";
  static ColorManager* Instance();

  std::vector<Engine::AssetRef<ColorPalette>> palettes;
  Engine::Event<ColorPalette*> OnPaletteChanged;

  int CurrentPaletteIndex() const { return _currentPaletteIndex; }
  ColorPalette* GetCurrentPalette() const;
  ColorPalette* NextPalette();
  void StepPalette() override { NextPalette(); }
  ColorPalette* GenerateRandomPalette();

  void Setup(Core::TesselManager& tesselManager) override;
  // Writes the index once it has changed since set-up (every save after that).
  void Save() override;

  void Describe(Engine::Fields& fields) override;

 private:
  int Count() const { return static_cast<int>(palettes.size()); }

  int _currentPaletteIndex = 0;
  bool _hasChanged = false;
};

}  // namespace Tessel::Modules::ColorSystem
