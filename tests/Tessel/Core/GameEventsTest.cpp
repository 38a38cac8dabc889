// The two broadcasters: registration without duplicates, registration order,
// the remembered old state (nested broadcasts included), the debug lines, and
// listeners that change the list while a broadcast runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../Support/KitFixture.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameStateEvent.hpp"

namespace {

using namespace Tessel::Core;
using Engine::LogLevel;
using Strings = std::vector<std::string>;

// Records under a name and may run something while it hears a state.
class Named : public IGameStateListener, public IGameActionListener {
 public:
  Named(std::string name, Strings& out) : _name(std::move(name)), _out(out) {}
  void OnGameStateChanged(GameState newState, GameState oldState) override {
    _out.push_back(_name + " " + std::string(ToString(newState)) + "<-" + std::string(ToString(oldState)));
    if (onState) std::exchange(onState, nullptr)();
  }
  void OnGameAction(GameAction action) override { _out.push_back(_name + " " + std::string(ToString(action))); }
  std::function<void()> onState;

 private:
  std::string _name;
  Strings& _out;
};

class Broadcasters : public KitTest::KitFixture {
 protected:
  Strings heard;
  Named a{"a", heard}, b{"b", heard}, c{"c", heard};
};

TEST_F(Broadcasters, CallInRegistrationOrderOnceEachAndRemember) {
  Boot();
  GameStateEvent::AddListener(&b);
  GameStateEvent::AddListener(&a);
  GameStateEvent::AddListener(&b);  // already there
  GameStateEvent::RemoveListener(&c);  // never there
  GameStateEvent::Trigger(GameState::PreGame);
  GameStateEvent::Trigger(GameState::PreGame);  // the same state is broadcast again
  EXPECT_EQ(heard, (Strings{"b PreGame<-None", "a PreGame<-None", "b PreGame<-PreGame", "a PreGame<-PreGame"}));
  GameActionEvent::AddListener(&c);
  GameActionEvent::AddListener(&c);
  GameActionEvent::Trigger(GameAction::Pause);
  EXPECT_EQ(heard.back(), "c Pause");
  EXPECT_EQ(heard.size(), 5u);
}

TEST_F(Broadcasters, DebugLinesOnlyWhenAskedAndInDebugMode) {
  Boot(true);
  GameStateEvent::Trigger(GameState::InGame);  // no listeners: still a line and a remembered state
  GameActionEvent::Trigger(GameAction::Pause);
  GameActionEvent::Trigger(GameAction::LostFocus, false);
  EXPECT_TRUE(host.log().Contains(LogLevel::Info,
                                  "New State => <color=White>InGame</Color> Old State => <color=White>None</Color>"));
  EXPECT_TRUE(host.log().Contains(LogLevel::Info, "Action => <color=White>Pause</Color>"));
  EXPECT_FALSE(host.log().Contains("LostFocus"));
  GameStateEvent::Trigger(GameState::Win, false);
  EXPECT_FALSE(host.log().Contains("New State => <color=White>Win"));
  EXPECT_EQ(GameStateEvent::OldState(), GameState::Win);
}

TEST_F(Broadcasters, QuietWithDebugModeOff) {
  Boot(false);
  GameStateEvent::AddListener(&a);
  GameStateEvent::Trigger(GameState::InGame);
  GameActionEvent::Trigger(GameAction::Pause);
  EXPECT_EQ(heard, Strings{"a InGame<-None"});
  EXPECT_FALSE(host.log().Contains("New State"));
  EXPECT_FALSE(host.log().Contains("Action =>"));
  EXPECT_EQ(GameStateEvent::OldState(), GameState::InGame);
}

TEST_F(Broadcasters, SetUpDropsListenersRegisteredBefore) {
  GameStateEvent::AddListener(&a);
  GameActionEvent::AddListener(&a);
  GameStateEvent::Trigger(GameState::Lose, false);
  Boot();
  EXPECT_EQ(GameStateEvent::ListenerCount(), 0);
  EXPECT_EQ(GameActionEvent::ListenerCount(), 0);
  EXPECT_EQ(GameStateEvent::OldState(), GameState::None);
  heard.clear();
  GameStateEvent::Trigger(GameState::PreGame);
  GameActionEvent::Trigger(GameAction::StartGame);
  EXPECT_TRUE(heard.empty());
}

// The nested broadcast passes the outer old state to everyone, then becomes the
// remembered state for the outer listeners that follow; the outer new state wins.
TEST_F(Broadcasters, NestedStateBroadcast) {
  Boot();
  GameStateEvent::Trigger(GameState::PreGame, false);
  for (Named* listener : {&a, &b, &c}) GameStateEvent::AddListener(listener);
  a.onState = [] { GameStateEvent::Trigger(GameState::Lose, false); };
  GameStateEvent::Trigger(GameState::InGame, false);
  EXPECT_EQ(heard, (Strings{"a InGame<-PreGame", "a Lose<-PreGame", "b Lose<-PreGame", "c Lose<-PreGame",
                            "b InGame<-Lose", "c InGame<-Lose"}));
  EXPECT_EQ(GameStateEvent::OldState(), GameState::InGame);
}

// A listener that removes the next one and adds a new one during a broadcast:
// the removed one is not called, the added one hears the next broadcast.
TEST_F(Broadcasters, ChangesDuringABroadcastSkipOrRepeatNoOne) {
  Boot();
  GameStateEvent::AddListener(&a);
  GameStateEvent::AddListener(&b);
  a.onState = [&] {
    GameStateEvent::RemoveListener(&b);
    GameStateEvent::AddListener(&c);
    GameStateEvent::RemoveListener(&a);
    GameStateEvent::AddListener(&a);
  };
  GameStateEvent::Trigger(GameState::PreGame, false);
  EXPECT_EQ(heard, Strings{"a PreGame<-None"});
  heard.clear();
  GameStateEvent::Trigger(GameState::InGame, false);
  EXPECT_EQ(heard, (Strings{"c InGame<-PreGame", "a InGame<-PreGame"}));
}

// A listener that goes without removing itself is never called again: not by
// the next broadcast, nor later in the broadcast during which it went.
TEST_F(Broadcasters, AListenerDestroyedWhileRegisteredIsNeverCalled) {
  Boot();
  auto gone = std::make_unique<Named>("gone", heard);
  auto later = std::make_unique<Named>("later", heard);
  GameStateEvent::AddListener(&a);
  GameStateEvent::AddListener(gone.get());
  GameStateEvent::AddListener(later.get());
  GameStateEvent::AddListener(&b);
  GameActionEvent::AddListener(gone.get());
  GameActionEvent::AddListener(&c);
  a.onState = [&] { later.reset(); };
  GameStateEvent::Trigger(GameState::PreGame, false);
  EXPECT_EQ(heard, (Strings{"a PreGame<-None", "gone PreGame<-None", "b PreGame<-None"}));
  gone.reset();
  heard.clear();
  GameStateEvent::Trigger(GameState::InGame, false);
  GameActionEvent::Trigger(GameAction::StartGame, false);
  EXPECT_EQ(heard, (Strings{"a InGame<-PreGame", "b InGame<-PreGame", "c StartGame"}));
  EXPECT_EQ(GameStateEvent::ListenerCount(), 2);
  EXPECT_EQ(GameActionEvent::ListenerCount(), 1);
}

// A copy of a registered listener is a listener of its own, not registered.
TEST_F(Broadcasters, ACopyOfAListenerStartsUnregistered) {
  Boot();
  GameStateEvent::AddListener(&a);
  {
    Named copy = a;
    EXPECT_FALSE(GameStateEvent::HasListener(&copy));
  }
  EXPECT_TRUE(GameStateEvent::HasListener(&a));
  GameStateEvent::Trigger(GameState::PreGame, false);
  EXPECT_EQ(heard, Strings{"a PreGame<-None"});
}

}  // namespace
