#pragma once

namespace Tessel::Core {

// Rates a win in stars for the levels system: the game manager asks it once,
// as it records the win, before the Win state goes out. The kit knows no rule
// of its own; without a rating every win is worth one star.
class IWinRating {
 public:
  virtual ~IWinRating() = default;
  // At least 1; a smaller answer counts as 1.
  virtual int StarsForWin() = 0;
};

}  // namespace Tessel::Core
