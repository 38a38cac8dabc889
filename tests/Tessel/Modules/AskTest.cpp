// Questions: buttons in answer order and colour, the time freeze and every
// road that must give time back, one question at a time.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Time.hpp"
#include "Engine/UI/UIImage.hpp"
#include "MessagingKit.hpp"
#include "TestHost.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameManager.hpp"

namespace Tessel::Modules::AskSystem {
namespace {

// Time scale is global to the engine, so the destructor sets it back to 1 in case a test ends
// while a question still holds it at 0. Its body runs before the members go, and kit, declared
// after host, is destroyed while host still exists. Each test makes its own kit, which Shown and
// Tap need.
class AskTest : public ::testing::Test {
 protected:
  ~AskTest() override { Engine::Time::SetTimeScale(1.0f); }
  // Turns seconds into 60 Hz frames; adding 0.5 before the cast rounds to the nearest frame
  // instead of cutting off. 0.35 s gives 21 + 0.5, cut to 21 frames.
  void Seconds(float s) { host.Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  bool Shown() const { return kit->dialogPopup->GameObject().ActiveSelf(); }
  void Tap(std::size_t answer) { kit->dialogPopup->AnswerButton(answer)->Press(); }
  // The actions capture the fixture, so a question must not be answered after the test ends. Only
  // "yes" samples the time scale, and timeAtAnswer stays at -1 until it does.
  Question YesNo(const std::string& text) {
    return Question(text, {QuestionAnswer("YES!", {0, 0, 1, 1}, [this] { chosen.push_back("yes"); timeAtAnswer = Engine::Time::TimeScale(); }),
                           QuestionAnswer("NO!", {1, 0, 0, 1}, [this] { chosen.push_back("no"); })});
  }

  Engine::Testing::TestHost host;
  std::unique_ptr<Testing::MessagingKit> kit;
  std::vector<std::string> chosen;
  float timeAtAnswer = -1.0f;
};

TEST_F(AskTest, AnswersBecomeButtonsInOrderAndTheFreezeLastsUntilTheAnswerHasRun) {
  // With 0.3 the dialog is still shown just after an answer and gone 21 frames later. The default
  // kit of the other tests hides it at once.
  kit = std::make_unique<Testing::MessagingKit>(0.3f);
  EXPECT_FALSE(Shown());
  // The first flag freezes time while the question is open; the second forces it over one already
  // open.
  kit->asker->Ask(YesNo("Watch an ad?"), true, false);
  EXPECT_TRUE(kit->asker->IsAsking());
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(kit->dialogPopup->questionText->Text(), "Watch an ad?");
  ASSERT_EQ(kit->dialogPopup->ButtonCount(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    Engine::Button* button = kit->dialogPopup->AnswerButton(i);
    EXPECT_EQ(button->GameObject().GetComponentInChildren<Engine::Label>()->Text(), i == 0 ? "YES!" : "NO!");
    EXPECT_EQ(button->GetComponent<Engine::UIImage>()->color, i == 0 ? Engine::Color(0, 0, 1, 1) : Engine::Color(1, 0, 0, 1));
  }
  EXPECT_FALSE(kit->dialogPopup->answerButtonTemplate->GameObject().ActiveSelf()) << "the template stays hidden";
  EXPECT_TRUE(host.log().Contains("Question => <color=White>Watch an ad?</color>"));

  Seconds(0.5f);  // the way in plays while time is frozen
  Tap(0);
  Tap(0);  // a second tap while it leaves chooses nothing more
  EXPECT_EQ(chosen, std::vector<std::string>{"yes"});
  EXPECT_FLOAT_EQ(timeAtAnswer, 0.0f) << "the answer's action runs while time is still frozen";
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(kit->asker->IsAsking());
  EXPECT_TRUE(host.log().Contains("Question => <color=White>Watch an ad?</color> Answer => <color=White>YES!</color>"));
  EXPECT_TRUE(Shown()) << "leaving";
  // 21 frames outlast the 18 that 0.3 s takes, and they also show that the way out ends.
  Seconds(0.35f);
  EXPECT_FALSE(Shown());
}

TEST_F(AskTest, ASecondQuestionIsDroppedUnlessForcedAndThenReplacesTheButtons) {
  kit = std::make_unique<Testing::MessagingKit>();
  kit->asker->Ask(YesNo("First?"), false, false);
  // Neither flag is set and "First?" is still open, so this question is dropped: no error, no
  // queue, and the old text stays.
  kit->asker->Ask(Question("Dropped?", {QuestionAnswer("OK", {0, 1, 0, 1})}), false, false);
  EXPECT_EQ(kit->dialogPopup->questionText->Text(), "First?");
  kit->asker->Ask(Question("Forced?", {QuestionAnswer("OK", {0, 1, 0, 1})}), false, true);
  host.Frames(1);
  EXPECT_EQ(kit->dialogPopup->questionText->Text(), "Forced?");
  ASSERT_EQ(kit->dialogPopup->ButtonCount(), 1u);
  // The two children are the hidden template and the one OK button. Had the YES and NO buttons
  // been left behind, there would be four.
  EXPECT_EQ(kit->dialogPopup->answerButtonTemplate->GameObject().Parent()->ChildCount(), 2u)
      << "the first question's buttons are gone";
  Tap(0);
  EXPECT_FALSE(kit->asker->IsAsking());
  EXPECT_FALSE(Shown());
}

TEST_F(AskTest, TimeFrozenByAQuestionComesBackWhateverEndsIt) {
  kit = std::make_unique<Testing::MessagingKit>();
  // A plain question forced over a freezing one: its answer gives time back.
  kit->asker->Ask(YesNo("Freeze?"), true, false);
  // The forced question asks for no freeze itself, yet its answer must undo the freeze that the
  // replaced one began. Otherwise time would stay at 0 with no question open.
  kit->asker->Ask(YesNo("Plain?"), false, true);
  Tap(1);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);

  // The dialog destroyed before an answer: time comes back the next frame.
  kit->asker->Ask(YesNo("Lost?"), true, false);
  // No answer can arrive once the dialog is gone, so the asker has to notice the loss by itself,
  // end the question and log a warning.
  Engine::GameObject::Destroy(&kit->dialogPopup->GameObject());
  host.Frames(2);
  EXPECT_FALSE(kit->asker->IsAsking());
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Warning, "before it was answered"));
}

TEST_F(AskTest, AQuestionDestroyedWithItsModuleGivesTimeBack) {
  kit = std::make_unique<Testing::MessagingKit>();
  kit->asker->Ask(YesNo("Freeze?"), true, false);
  // Here the asker itself goes, so nothing is left to watch the dialog in later frames and the
  // freeze must end with the module.
  Engine::GameObject::Destroy(&kit->asker->GameObject());
  host.Frames(1);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(AskTest, AFreezingQuestionStaysFrozenThroughASceneLoad) {
  kit = std::make_unique<Testing::MessagingKit>();
  kit->asker->Ask(YesNo("Freeze?"), true, false);
  host.Create("Game")->AddComponent<Core::GameManager>();  // a new scene's manager lets time run
  // Loading a scene must not end the freeze: the scale is still 0 after both the new manager and
  // the event, and only the answer brings it back to 1.
  Core::GameActionEvent::Trigger(Core::GameAction::SceneLoaded, false);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
  Tap(0);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(AskTest, AnsweringWhileTheGameIsPausedKeepsPlayStopped) {
  kit = std::make_unique<Testing::MessagingKit>();
  auto* game = host.Create("Game")->AddComponent<Core::GameManager>();
  // Pausing first gives time two holders. An answer that simply wrote 1 would restart play behind
  // the pause menu, so the scale returns to 1 only after UnPause.
  game->Pause();
  kit->asker->Ask(YesNo("Freeze?"), true, false);
  Tap(0);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f) << "the pause menu still holds the game";
  game->UnPause();
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace Tessel::Modules::AskSystem
