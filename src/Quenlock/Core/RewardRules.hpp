#pragma once
// What play is worth: points for bricks by their toughness and for the share
// of the picture erased, stars for a win by how long it took, coins by stars.
// A designer asset (assets/data/Rewards), so every number is data.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "Engine/Data/Asset.hpp"

namespace Quenlock::Core {

class RewardRules : public Engine::Asset {
 public:
  static constexpr int MaxStars = 3;

  // Points for a brick that dies, by the hits it takes: entry 0 for a one-hit
  // brick, entry 1 for a two-hit brick, ...; tougher bricks take the last entry.
  std::vector<int> brickPoints{10, 25, 50};
  // Points for erasing the whole picture, given out as it is erased.
  int picturePoints = 500;
  // A win within threeStarSeconds of play earns three stars, within
  // twoStarSeconds two, any other win one. Paused time does not count.
  float threeStarSeconds = 45.0f;
  float twoStarSeconds = 90.0f;
  // The two times of each level that has its own (x three stars, y two):
  // entry 0 for level 1; a level past the list takes the two above.
  std::vector<glm::vec2> starSecondsByLevel;
  // Coins for a win of one, two and three stars.
  std::vector<int> coinsByStars{10, 20, 35};
  // The wallet the coins go to: the one the shops spend.
  std::string walletID = "Money";
  // Gems for a win of one, two and three stars, and their wallet (the rare
  // skins' price).
  std::vector<int> gemsByStars{0, 0, 2};
  std::string gemWalletID = "Diamond";

  int BrickPoints(int maxHealth) const;
  // The picture points earned once `share` (0 to 1) of the picture is gone.
  int PicturePoints(float share) const;
  // The times of level `level` (from 1): x for three stars, y for two.
  glm::vec2 StarSeconds(int level) const;
  int StarsFor(float seconds, int level) const;
  int CoinsFor(int stars) const;
  int GemsFor(int stars) const;
  // "3 stars within 0:45, 2 within 1:30"
  std::string RuleText(int level) const;
  // "1:05"
  static std::string Clock(float seconds);

  void Describe(Engine::Fields& fields) override;
};

}  // namespace Quenlock::Core
