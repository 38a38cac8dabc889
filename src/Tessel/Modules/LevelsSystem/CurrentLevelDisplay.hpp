#pragma once
// Shows one of the level numbers in a label, refreshed each time it is
// enabled (it does not follow later changes). In designer files the field
// `type` is written "levelType": "type" names the component there.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Data/Fields.hpp"
#include "Tessel/Modules/Shared/BaseDisplay.hpp"

namespace Tessel::Modules::LevelsSystem {

// There is no member with the value 2.
enum class CurrentLevelType : std::int32_t {
  CurrentLevel = 0,           // the current level's number
  NextLevel = 1,              // that number + 1 (the count + 1 on the last level)
  CurrentContinuesLevel = 3,  // the continuing level
  NextContinuesLevel = 4,     // the continuing level + 1
};

std::string_view ToString(CurrentLevelType type);

class CurrentLevelDisplay : public Shared::BaseDisplay {
 public:
  CurrentLevelType type = CurrentLevelType::CurrentLevel;

  // "LevelDisplay => NextLevel"
  std::string GetDisplayName() const override;
  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;
};

}  // namespace Tessel::Modules::LevelsSystem

// Loaded by member name; the value 2 has no member (its empty slot names nothing).
template <>
struct Engine::EnumNames<Tessel::Modules::LevelsSystem::CurrentLevelType> {
  static constexpr std::string_view names[] = {"CurrentLevel", "NextLevel", "", "CurrentContinuesLevel",
                                               "NextContinuesLevel"};
};
