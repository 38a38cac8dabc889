#pragma once
// A button that performs one fixed game action: start, pause, resume, restart,
// open the privacy policy, try the level last played again, or one of the test actions (from 100 on) that end a
// level at once, add currency or score, or show a sample question or
// notification. Each action reaches its service's single instance; a missing
// service or wallet makes the click do nothing more.
#include <string>
#include <string_view>

#include "Tessel/UI/SimpleButton.hpp"

namespace Tessel::UI {

class ActionButton : public SimpleButton {
 public:
  enum class ActionButtonType : int {
    None = 0,
    StartGame = 1,
    Pause = 2,
    UnPause = 3,
    RestartGame = 4,
    OpenPrivacyPolicy = 5,
    TryAgain = 6,  // picks the level last played again, then restarts
    WinGame = 100,
    LoseGame = 101,
    AddMoney = 102,
    AddDiamond = 103,
    AddScore = 104,
    TestAsk = 105,
    TestNotification = 106,
  };

  ActionButtonType type = ActionButtonType::None;

  std::string GetButtonName() const override;
  void Describe(Engine::Fields& fields) override;

 protected:
  void Click() override;

 private:
  void RunGameAction();
  static void AddToWallet(std::string_view walletID, int amount);
  static void AskSampleQuestion();
  static void ShowSampleNotification();
};

std::string_view ToString(ActionButton::ActionButtonType type);

}  // namespace Tessel::UI

namespace Engine {
template <typename E>
struct EnumNames;
template <>
struct EnumNames<Tessel::UI::ActionButton::ActionButtonType> {
  using T = Tessel::UI::ActionButton::ActionButtonType;
  static constexpr std::string_view names[] = {"None",        "StartGame",  "Pause",      "UnPause",
                                               "RestartGame", "OpenPrivacyPolicy", "TryAgain", "WinGame", "LoseGame",
                                               "AddMoney",    "AddDiamond", "AddScore",   "TestAsk",
                                               "TestNotification"};
  static constexpr T values[] = {T::None,    T::StartGame,  T::Pause,    T::UnPause, T::RestartGame,
                                 T::OpenPrivacyPolicy, T::TryAgain, T::WinGame, T::LoseGame, T::AddMoney,
                                 T::AddDiamond, T::AddScore, T::TestAsk, T::TestNotification};
};
}  // namespace Engine
