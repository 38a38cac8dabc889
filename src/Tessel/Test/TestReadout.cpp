/*
 * Turns the live health, level and achievement objects into three strings each frame and passes
 * each one to its label. Refresh is the only path to the labels, while the text builders just
 * read. An unset source gives an empty string, so its label is blanked instead of keeping old
 * text.
 */
#include "Tessel/Test/TestReadout.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/UI/Label.hpp"
#include "Tessel/Gameplay/Health.hpp"
#include "Tessel/Gameplay/ObjectLevel.hpp"
#include "Tessel/Modules/AchievementSystem/JumpAchievement.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Test::TestReadout, "Tessel.Test.TestReadout", 0)

namespace Tessel::Test {
namespace {
constexpr const char* kDim = "<color=#9FB3C8>";
constexpr const char* kDone = "<color=#06D6A0>";
constexpr const char* kDown = "<color=#EF476F>";
constexpr const char* kEnd = "</color>";

// Compares before setting, so calling this every frame costs no label update while the values
// stand still. An unset label is skipped.
void Show(const Engine::Ref<Engine::Label>& label, std::string text) {
  if (label && label->Text() != text) label->SetText(std::move(text));
}
}  // namespace

void TestReadout::Describe(Engine::Fields& fields) {
  fields.Field("health", health);
  fields.Field("objectLevel", objectLevel);
  fields.Field("jumpAchievements", jumpAchievements);
  fields.Field("healthLabel", healthLabel);
  fields.Field("levelLabel", levelLabel);
  fields.Field("achievementsLabel", achievementsLabel);
}

void TestReadout::Refresh() {
  Show(healthLabel, HealthText());
  Show(levelLabel, LevelText());
  Show(achievementsLabel, AchievementsText());
}

std::string TestReadout::HealthText() const {
  if (!health) return "";
  // With 80 of 100 health this reads "Health 80 / 100", the " / 100" part dimmed by the colour
  // tags.
  std::string text = "Health " + std::to_string(health->CurrentHealth()) + kDim + " / " +
                     std::to_string(health->MaxHealth()) + kEnd;
  if (!health->IsAlive()) text += std::string("  ") + kDown + "down" + kEnd;
  return text;
}

std::string TestReadout::LevelText() const {
  if (!objectLevel) return "";
  return "Level " + std::to_string(objectLevel->CurrentLevel()) + kDim + "   XP " +
         std::to_string(objectLevel->CurrentXp()) + " / " + std::to_string(objectLevel->MaxXp()) + kEnd;
}

std::string TestReadout::AchievementsText() const {
  std::string text;
  for (const auto& jump : jumpAchievements) {
    if (!jump) continue;
    // The break goes before an entry, not after it, so unset achievements leave no blank line and
    // the text never ends in one.
    if (!text.empty()) text += "\n";
    text += jump->Description() + "  ";
    // Once achieved, "done" replaces the count, which would otherwise read like "3 / 10".
    if (jump->IsAchieved()) text += std::string(kDone) + "done" + kEnd;
    else text += std::string(kDim) + std::to_string(jump->JumpedCount()) + " / " + std::to_string(jump->jumpCount) + kEnd;
  }
  return text;
}

}  // namespace Tessel::Test
