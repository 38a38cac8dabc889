#pragma once
// The win menu after the last level, won in order: before the levels start
// again from the first, its title says every level is done and its note line
// gives the stars of all levels together ("75 of 90 stars in all 30 levels").
// After any other win it changes nothing. Placed after the win menu's result
// part, so it writes once that part has filled its lines.
#include <string>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Engine {
class Label;
}

namespace Quenlock::UI {

class AllLevelsDone : public Engine::Component {
 public:
  Engine::Ref<Engine::Label> titleText;
  Engine::Ref<Engine::Label> noteText;
  Engine::Ref<Engine::Label> nextText;
  std::string title = "All done!";
  std::string next = "Play again";

  // True when the level just won was the last and the levels begin again.
  static bool IsEveryLevelDone();
  // "75 of 90 stars in all 30 levels", from the levels' records.
  static std::string StarsLine();

  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;
};

}  // namespace Quenlock::UI
