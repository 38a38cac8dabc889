#pragma once
// The kit's two broadcasters live for the process and remember the last state
// broadcast. A test that broadcasts holds one of these: the broadcasters start
// afresh with it and are left afresh when it goes, so no state of one test
// reaches the next. (Listeners need no such care: a registration goes with its
// listener.)
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameStateEvent.hpp"

namespace Tessel::Testing {

class FreshBroadcasters {
 public:
  FreshBroadcasters() { Reset(); }
  ~FreshBroadcasters() { Reset(); }
  FreshBroadcasters(const FreshBroadcasters&) = delete;
  FreshBroadcasters& operator=(const FreshBroadcasters&) = delete;

 private:
  static void Reset() {
    Core::GameStateEvent::Reset();
    Core::GameActionEvent::Reset();
  }
};

}  // namespace Tessel::Testing
