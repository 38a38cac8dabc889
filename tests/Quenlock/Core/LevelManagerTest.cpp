// Which template plays a level: the levels repeat from the first after the
// last, whatever number the levels system holds.
#include <gtest/gtest.h>

#include "../Support/PlayFixture.hpp"
#include "Engine/Data/DataLibrary.hpp"
#include "Quenlock/Core/Level.hpp"
#include "Quenlock/Core/LevelManager.hpp"

namespace {

using Quenlock::Core::LevelManager;

// Checks how a level number picks a template, and that a manager left to start by itself makes the
// first level. The list holds Level1 at index 0, so an index is one less than the level number
// before it wraps.
class LevelManagerTest : public PlayTest::PlayFixture {
 protected:
  LevelManager& MakeManager(int templates) {
    auto* manager = host.Create("Managers")->AddComponent<LevelManager>();
    for (int i = 1; i <= templates; ++i)
      manager->levels.emplace_back(Engine::DataLibrary::Current()->FindTemplate("Levels/Level" + std::to_string(i)));
    return *manager;
  }
};

TEST_F(LevelManagerTest, LevelNumbersRepeatFromTheFirstTemplate) {
  const LevelManager& manager = MakeManager(5);
  struct Case {
    int number, index;
  };
  // The index is (number - 1) modulo 5, wrapped to stay positive: 12 gives 11 and so 1, and 0
  // gives -1 and so 4, where the plain % operator would leave -1.
  for (const Case c : {Case{1, 0}, Case{3, 2}, Case{5, 4}, Case{6, 0}, Case{12, 1}, Case{0, 4}, Case{-1, 3},
                       Case{-4, 0}})
    EXPECT_EQ(manager.TemplateIndexFor(c.number), c.index) << "level " << c.number;
  // An empty list has nothing to wrap around, and -1 says so.
  EXPECT_EQ(MakeManager(0).TemplateIndexFor(1), -1);
}

TEST_F(LevelManagerTest, WithoutALevelsSystemTheFirstLevelIsMadeAtTheOrigin) {
  MakeManager(5);
  host.Frames(1);
  Quenlock::Core::Level* level = LevelManager::Instance()->CurrentLevel();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GameObject().Name(), "Level1");
  EXPECT_EQ(level->Transform().Position(), glm::vec3(0.0f));
  EXPECT_EQ(level->GameObject().Parent(), nullptr);
}

}  // namespace
