// Palette steps, random picks, the stored index and what is saved.
#include "Tessel/Modules/ColorSystem/ColorManager.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "../Support/KitFixture.hpp"
#include "Engine/Store/SaveStore.hpp"

namespace {
using Tessel::Modules::ColorSystem::ColorManager;
using Tessel::Modules::ColorSystem::ColorPalette;

class ColorManagerTest : public KitTest::KitFixture {
 protected:
  // Adds a manager with the first count entries of palettes, so count may be at most 5. The stored
  // index goes in before Boot so that the manager finds it there; the default -1 writes nothing,
  // as on a first run.
  ColorManager& Colors(std::size_t count, int stored = -1) {
    if (stored >= 0) Engine::SaveStore::SetInt(ColorManager::CurrentPaletteIndexKey, stored);
    auto& colors = AddModule<ColorManager>("ColorManager");
    for (std::size_t i = 0; i < count; ++i) colors.palettes.emplace_back(&palettes[i]);
    // Listening starts before Boot, so an event raised while booting would be recorded too. The
    // single entry expected after one step shows that booting announces nothing.
    colors.OnPaletteChanged.Add([this](ColorPalette* p) { announced.push_back(p); });
    Boot(false, false);
    return colors;
  }
  ColorPalette palettes[5];
  std::vector<ColorPalette*> announced;
};

TEST_F(ColorManagerTest, NextWrapsAfterTheLastAndAnnouncesEachStep) {
  ColorManager& colors = Colors(3, 2);
  // From the stored index 2, the step to 3 passes the last of three palettes and wraps to 0.
  EXPECT_EQ(colors.NextPalette(), &palettes[0]);
  EXPECT_EQ(colors.CurrentPaletteIndex(), 0);
  EXPECT_EQ(announced, std::vector<ColorPalette*>{&palettes[0]});
}

TEST_F(ColorManagerTest, OnePaletteStaysAndIsStillAnnounced) {
  ColorManager& colors = Colors(1);
  EXPECT_EQ(colors.NextPalette(), &palettes[0]);
  EXPECT_EQ(announced.size(), 1u);
}

TEST_F(ColorManagerTest, RandomPicksAlternateBelowThreeAndNeverRepeatFromThree) {
  ColorManager& two = Colors(2);
  // With two palettes the pick is no chance at all: 0 steps to 1, then 1 wraps to 0.
  EXPECT_EQ(two.GenerateRandomPalette(), &palettes[1]);
  EXPECT_EQ(two.GenerateRandomPalette(), &palettes[0]);
  EXPECT_EQ(announced.size(), 2u) << "with two it steps, with the event";
  two.palettes.emplace_back(&palettes[2]);
  two.palettes.emplace_back(&palettes[3]);
  announced.clear();
  // If a pick among four could repeat, all 50 would differ from the one before with a chance of
  // 0.75^50, below one in a million.
  for (int i = 0; i < 50; ++i) {
    const int before = two.CurrentPaletteIndex();
    two.GenerateRandomPalette();
    EXPECT_NE(two.CurrentPaletteIndex(), before);
  }
  EXPECT_TRUE(announced.empty()) << "the random path raises no event";
}

TEST_F(ColorManagerTest, TheIndexIsSavedOnceChangedAndABadStoredIndexFallsBackToZero) {
  ColorManager& colors = Colors(3, 7);
  EXPECT_EQ(colors.CurrentPaletteIndex(), 0);
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Warning, "names no palette"));
  // The 9 is a marker planted behind the manager's back: it survives Save only if nothing is
  // written. Falling back from 7 to 0 therefore does not count as a change, while the step to 1
  // does.
  Engine::SaveStore::SetInt(ColorManager::CurrentPaletteIndexKey, 9);
  Manager().Save();
  EXPECT_EQ(Engine::SaveStore::GetInt(ColorManager::CurrentPaletteIndexKey, -1), 9) << "unchanged: nothing written";
  colors.NextPalette();
  Manager().Save();
  EXPECT_EQ(Engine::SaveStore::GetInt(ColorManager::CurrentPaletteIndexKey, -1), 1);
}

}  // namespace
