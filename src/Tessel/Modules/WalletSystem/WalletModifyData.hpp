#pragma once
#include "Tessel/Modules/Shared/ModifyOperation.hpp"

namespace Tessel::Modules::WalletSystem {

// One change of a wallet's total or current-game amount, passed to listeners.
struct WalletModifyData {
  int CurrentAmount = 0;   // the amount after the change
  int ModifiedAmount = 0;  // the amount asked for (0 for Reset)
  Shared::ModifyOperation Operation = Shared::ModifyOperation::Add;
};

}  // namespace Tessel::Modules::WalletSystem
