#pragma once
// One level's record: its name (also its scene name when every level has its
// own scene), its number from 1 and its best star count, which lives in the
// preferences store under "Stars" + the level name. Made by the levels manager.
#include <string>

namespace Tessel::Modules::LevelsSystem {

class LevelData {
 public:
  static constexpr const char* kStarsKey = "Stars";

  // Reads the level's stars from the preferences store. A stored count outside
  // 0 to mostStars (a damaged or edited save) is held inside it, with a warning.
  LevelData(std::string levelName, int levelIndex, int mostStars = 3);

  const std::string& LevelName() const { return _levelName; }
  int LevelIndex() const { return _levelIndex; }
  int LevelStars() const { return _levelStars; }
  bool LevelPlayed() const { return _levelStars > 0; }

  // Each writes its line ("Start Level Level 7"); WinLevel also keeps a better
  // star count (at most mostStars) and writes it to the preferences store at once.
  void StartLevel() const;
  void WinLevel(int stars);
  void LoseLevel() const;
  void EndLevel() const;

 private:
  std::string StarsKey() const { return kStarsKey + _levelName; }

  std::string _levelName;
  int _levelIndex = 1;
  int _levelStars = 0;
  int _mostStars = 3;
};

}  // namespace Tessel::Modules::LevelsSystem
