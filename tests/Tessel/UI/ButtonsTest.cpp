// The buttons' common click work, the action buttons' test actions, and the
// pointer reactions on real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.hpp"
#include "Engine/UI/Button.hpp"
#include "../Modules/MessagingKit.hpp"
#include "TestHost.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/UI/ActionButton.hpp"
#include "Tessel/UI/ButtonAnimation.hpp"
#include "Tessel/UI/DebugControlOnly.hpp"

namespace Tessel::UI {
namespace {

using Type = ActionButton::ActionButtonType;

// Buttons are pressed from code or fed pointer events by hand, and the outcome is read from the
// log, the popups, the game manager or the object's scale. Action() builds a button and hands it
// back ready to press, while the host's frames move whatever runs over time. The time scale is
// global to the process and several tests stop it, so the destructor puts it back to 1 for the
// next test.
class ButtonsTest : public ::testing::Test {
 protected:
  ~ButtonsTest() override { Engine::Time::SetTimeScale(1.0f); }
  // The object is switched off while it is put together, so type is already set when the button is
  // first enabled. The Engine::Button goes on before the ActionButton, whose own button pointer
  // the tests then press.
  ActionButton* Action(Type type, const std::string& name = "Button") {
    Engine::GameObject* object = host.Create(name);
    object->SetActive(false);
    object->AddComponent<Engine::Button>();
    auto* button = object->AddComponent<ActionButton>();
    button->type = type;
    object->SetActive(true);
    return button;
  }
  // Rounds to the nearest whole frame at 60 a second: 0.25 gives 15 frames and 0.05 gives 3.
  void Seconds(float s) { host.Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  Engine::Testing::TestHost host;
};

TEST_F(ButtonsTest, AClickWritesItsLineWhenAskedAndTheActionRunsAfterIt) {
  Testing::MessagingKit kit;
  ActionButton* button = Action(Type::TestNotification, "Notify");
  // The click line is written only on request, and debugMode is that request. The line carries the
  // object's name, "Notify", while GetButtonName() is made from the type.
  button->debugMode = true;
  button->clickSound = false;
  EXPECT_EQ(button->GetButtonName(), "Action Button -> TestNotification");
  button->button->Press();
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Info, "Clicked on Notify"));
  EXPECT_EQ(kit.popup->text->Text(), "This is a new Notification from Test Button");
}

TEST_F(ButtonsTest, TheTestQuestionIsNotAskedOverAnotherAndAMissingWalletMakesYesDoNothingMore) {
  Testing::MessagingKit kit;
  ActionButton* ask = Action(Type::TestAsk);
  ask->button->Press();
  EXPECT_EQ(kit.dialogPopup->questionText->Text(), "Would you like to watch an Ad for 250 Diamonds?");
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
  // The second question takes over the popup's text, so the press that follows has something to be
  // refused against. If the button asked anyway, the text would read as the Ad question again.
  kit.asker->Ask(Modules::AskSystem::Question("Other?", {}), false, true);
  ask->button->Press();
  EXPECT_EQ(kit.dialogPopup->questionText->Text(), "Other?") << "not asked over another question";

  kit.asker->Ask(Modules::AskSystem::Question("Other?", {}), false, true);
  kit.dialogPopup->GameObject().SetActive(false);  // the open question goes away unanswered
  host.Frames(1);
  // With the popup gone and a frame passed, no question counts as open any more, so this press
  // asks again and the popup has its two answers. Without that release, one unanswered question
  // would block the button from then on.
  ask->button->Press();
  ASSERT_EQ(kit.dialogPopup->ButtonCount(), 2u);
  kit.dialogPopup->AnswerButton(0)->Press();  // "YES!", with no wallets at all
  EXPECT_TRUE(host.log().Contains("Answer is Yes"));
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(ButtonsTest, GameActionsGoThroughTheGameManagersGuards) {
  auto* game = host.Create("Game")->AddComponent<Core::GameManager>();
  // The order of presses matters, since each one starts from the state the last one left: a win
  // before the start only warns, a pause needs the running game, and the loss comes after the
  // pause is lifted.
  Action(Type::WinGame)->button->Press();
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Warning, "Can't Win, the game hasn't started yet || Lost"));
  Action(Type::StartGame)->button->Press();
  EXPECT_EQ(game->CurrentState(), Core::GameState::InGame);
  Action(Type::Pause)->button->Press();
  EXPECT_TRUE(game->IsPaused());
  Action(Type::UnPause)->button->Press();
  EXPECT_FALSE(game->IsPaused());
  Action(Type::LoseGame)->button->Press();
  EXPECT_EQ(game->CurrentState(), Core::GameState::Lose);
  Action(Type::AddMoney)->button->Press();  // no wallets: nothing more, no message
  EXPECT_EQ(host.log().Count(Engine::LogLevel::Error), 0);
}

TEST(DebugControlOnlyTest, TestToolsShowOnlyWhileDebugControlIsOn) {
  for (bool debugControl : {true, false}) {
    Engine::Testing::TestHost fresh;  // a kit of its own
    auto root = std::make_unique<Engine::GameObject>("Tessel");
    // The flag is set while the root is still detached, so the manager enters the runtime with its
    // final value and the tools created afterwards can read it.
    root->AddComponent<Core::TesselManager>()->debugControl = debugControl;
    fresh.runtime().Adopt(std::move(root));
    Engine::GameObject* tools = fresh.Create("Tools");
    tools->AddComponent<DebugControlOnly>();
    EXPECT_EQ(tools->ActiveSelf(), debugControl);
  }
}

TEST_F(ButtonsTest, ThePointerScalesTheButtonOnRealTimeAndLeavingAlwaysEndsAtOne) {
  Engine::GameObject* object = host.Create("Animated");
  auto* animation = object->AddComponent<ButtonAnimation>();
  // With scaled time stopped, movement seen below can only come from real time.
  Engine::Time::SetTimeScale(0.0f);
  Engine::PointerEventData pointer;
  animation->OnPointerEnter(pointer);
  Seconds(0.25f);
  EXPECT_NEAR(object->Transform().LocalScale().x, 1.1f, 1e-4f);
  animation->OnPointerClick(pointer);
  // The largest distance from 1.1 is kept over 15 frames, a quarter of a second, because the punch
  // ends where it began and a single reading at the end would miss it.
  float swing = 0.0f;
  for (int frame = 0; frame < 15; ++frame) {
    host.Frames(1);
    swing = std::max(swing, std::abs(object->Transform().LocalScale().x - 1.1f));
  }
  EXPECT_GT(swing, 0.02f) << "the punch moves it";
  EXPECT_NEAR(object->Transform().LocalScale().x, 1.1f, 1e-4f) << "and gives it back";

  animation->OnPointerEnter(pointer);
  Seconds(0.05f);
  // The pointer leaves 3 frames after it came back. The scale must still end at 1.0 after 18 more
  // frames, so the entry may not go on pulling towards 1.1.
  animation->OnPointerExit(pointer);
  Seconds(0.3f);
  EXPECT_NEAR(object->Transform().LocalScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace Tessel::UI
