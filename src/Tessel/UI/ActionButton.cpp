/*
 * Turns a tap into the one action a designer chose for the button. Click runs the base button's
 * reaction, then handles the actions that need a single service, and passes the rest to
 * RunGameAction, which needs the game manager. Managers are looked up at the moment of the tap,
 * and an action whose manager is absent does nothing.
 */
#include "Tessel/UI/ActionButton.hpp"

#include <iterator>

#include "Engine/Core/Color.hpp"
#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Core/TesselManager.hpp"
#include "Tessel/Modules/AskSystem/AskManager.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"
#include "Tessel/Modules/NotificationSystem/NotificationManager.hpp"
#include "Tessel/Modules/ScoreSystem/ScoreManager.hpp"
#include "Tessel/Modules/WalletSystem/WalletsManager.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::ActionButton, "Tessel.UI.ActionButton", 0)

namespace Tessel::UI {

using Type = ActionButton::ActionButtonType;

std::string_view ToString(Type type) {
  using Names = Engine::EnumNames<Type>;
  // The values and names arrays run in parallel, so the index of the matching value also finds its
  // name.
  for (std::size_t i = 0; i < std::size(Names::values); ++i)
    if (Names::values[i] == type) return Names::names[i];
  return "Unknown";
}

void ActionButton::Describe(Engine::Fields& fields) {
  SimpleButton::Describe(fields);
  fields.Field("actionType", type);  // "type" names the component in designer files
}

std::string ActionButton::GetButtonName() const { return "Action Button -> " + std::string(ToString(type)); }

void ActionButton::Click() {
  SimpleButton::Click();
  switch (type) {
    // Nothing beyond the base button's reaction.
    case Type::None: return;
    case Type::OpenPrivacyPolicy:
      if (auto* root = Core::TesselManager::Instance()) root->OpenPrivacyPolicy();
      return;
    case Type::AddMoney: return AddToWallet("Money", 10);
    case Type::AddDiamond: return AddToWallet("Diamond", 10);
    case Type::AddScore:
      // A score manager may have no main score, so both are checked.
      if (auto* scores = Modules::ScoreSystem::ScoreManager::Instance())
        if (auto* mainScore = scores->MainScore()) mainScore->Add(10);
      return;
    case Type::TestAsk: return AskSampleQuestion();
    case Type::TestNotification: return ShowSampleNotification();
    // A new action type without a case above lands here, and does nothing unless RunGameAction
    // knows it.
    default: return RunGameAction();
  }
}

// Through the game manager's overridable operations, so a derived manager's run.
void ActionButton::RunGameAction() {
  Core::GameManager* game = Core::GameManager::Instance();
  if (!game) return;
  switch (type) {
    case Type::StartGame: return game->StartGame();
    case Type::Pause: return game->Pause();
    case Type::UnPause: return game->UnPause();
    case Type::RestartGame: return game->RestartGame();
    case Type::TryAgain:
      // A loss ends a level picked in the level select; the player asked for that level again.
      if (auto* levels = Modules::LevelsSystem::LevelsManager::Instance()) levels->PickLastLevelAgain();
      return game->RestartGame();
    case Type::WinGame: return game->WinGame();
    case Type::LoseGame: return game->Lose();
    default: return;
  }
}

// The identifier has to match a wallet's walletID exactly; an unknown one adds nothing. The view
// is copied into a string because the lookup takes one.
void ActionButton::AddToWallet(std::string_view walletID, int amount) {
  auto* wallets = Modules::WalletSystem::WalletsManager::Instance();
  Modules::WalletSystem::Wallet* wallet = nullptr;
  if (wallets && wallets->TryGetWallet(std::string(walletID), wallet)) wallet->Add(amount);
}

void ActionButton::AskSampleQuestion() {
  using namespace Modules::AskSystem;
  auto* ask = AskManager::Instance();
  if (!ask) return;
  // The answer callbacks capture nothing, so they don't depend on this button still existing when
  // the player answers. The wallet is looked up only then, and only a yes pays the 250.
  Question question("Would you like to watch an Ad for 250 Diamonds?",
                    {QuestionAnswer("YES!", Engine::Color(0.0f, 0.0f, 1.0f, 1.0f),
                                    [] {
                                      Engine::Debug::Log("Answer is Yes");
                                      AddToWallet("Diamond", 250);
                                    }),
                     QuestionAnswer("NO!", Engine::Color(1.0f, 0.0f, 0.0f, 1.0f),
                                    [] { Engine::Debug::Log("Answer is No"); })});
  // The question is moved out here and must not be used afterwards.
  ask->Ask(std::move(question), true, false);
}

void ActionButton::ShowSampleNotification() {
  using namespace Modules::NotificationSystem;
  if (auto* notifications = NotificationManager::Instance())
    notifications->Notify("This is a new Notification from Test Button", 2.0f, NotificationIconType::Idle, true);
}

}  // namespace Tessel::UI
