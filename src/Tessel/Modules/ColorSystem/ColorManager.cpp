/*
 * Keeps an index into the palette list and hands out the palette it points to. Setup must run
 * first: it publishes this object under both its own type and the IPalettes interface, then
 * restores the stored index. The two ways of changing palette move the index and mark it as
 * changed, and Save writes it only when that mark is set.
 */
#include "Tessel/Modules/ColorSystem/ColorManager.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Random.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Core/InstanceSlot.hpp"
#include "Engine/Store/SaveStore.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::ColorSystem::ColorManager, "Tessel.Modules.ColorSystem.ColorManager", 0)

namespace Tessel::Modules::ColorSystem {

ColorManager* ColorManager::Instance() { return Core::InstanceSlot<ColorManager>::Get(); }

void ColorManager::Describe(Engine::Fields& fields) { fields.Field("palettes", palettes, Engine::ListRule{.notEmpty = true, .distinct = true, .noNull = true}); }


void ColorManager::Setup(Core::TesselManager&) {
  Core::InstanceSlot<ColorManager>::Set(this);
  Core::InstanceSlot<Core::IPalettes>::Set(this);
  _currentPaletteIndex = Engine::SaveStore::GetInt(CurrentPaletteIndexKey, 0);
  _hasChanged = false;
  if (palettes.empty()) {
    Engine::Debug::LogError("The colour manager has no palettes");
  } else if (_currentPaletteIndex < 0 || _currentPaletteIndex >= Count()) {
    Engine::Debug::LogWarning("The stored palette index " + std::to_string(_currentPaletteIndex) +
                              " names no palette; palette 0 is used");
    _currentPaletteIndex = 0;
  }
}

ColorPalette* ColorManager::GetCurrentPalette() const {
  // The empty test must come first, since Setup leaves the stored index unchecked when there are
  // no palettes.
  return palettes.empty() ? nullptr : palettes[static_cast<std::size_t>(_currentPaletteIndex)].Get();
}

ColorPalette* ColorManager::NextPalette() {
  if (palettes.empty()) return nullptr;
  // Wraps at the end: with 3 palettes, index 2 is followed by 0.
  _currentPaletteIndex = _currentPaletteIndex + 1 >= Count() ? 0 : _currentPaletteIndex + 1;
  _hasChanged = true;
  ColorPalette* palette = GetCurrentPalette();
  if (OnPaletteChanged.HasListeners()) OnPaletteChanged.Invoke(palette);
  return palette;
}

ColorPalette* ColorManager::GenerateRandomPalette() {
  // Below three palettes there is nothing to draw: two leave just the other one, and with one the
  // loop below could never find a different index. This path goes through NextPalette, so here
  // listeners are told.
  if (Count() < 3) return NextPalette();
  const int previous = _currentPaletteIndex;
  while (_currentPaletteIndex == previous) _currentPaletteIndex = Engine::Random::Range(0, Count());
  _hasChanged = true;
  return GetCurrentPalette();
}

void ColorManager::Save() {
  if (_hasChanged) Engine::SaveStore::SetInt(CurrentPaletteIndexKey, _currentPaletteIndex);
}

}  // namespace Tessel::Modules::ColorSystem
