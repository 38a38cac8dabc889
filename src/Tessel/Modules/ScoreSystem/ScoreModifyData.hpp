#pragma once
#include "Tessel/Modules/Shared/ModifyOperation.hpp"

namespace Tessel::Modules::ScoreSystem {

// One change of a score's current value, passed to listeners.
struct ScoreModifyData {
  int CurrentScore = 0;    // after the change
  int BestScore = 0;       // before this change could raise it
  int ModifiedAmount = 0;  // the amount asked for (0 for SetScore and ResetScore)
  Shared::ModifyOperation Operation = Shared::ModifyOperation::Add;  // SetScore reports Reset
};

}  // namespace Tessel::Modules::ScoreSystem
