/*
 * Checks how game events reach their listeners: the order of delivery, and what happens when the
 * set of listeners changes or another event is triggered while one is being delivered. Listeners
 * append to one shared log, so a single comparison covers who heard what and in which order. The
 * bus is reached through static calls and is used here while a test host is alive; the last test
 * calls it with none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Events/GameEventBus.hpp"
#include "TestHost.hpp"

namespace {

using Engine::GameEventBus;

// Writes "name:event" to a shared log; an optional reaction runs after that.
class Listener : public Engine::Component, public Engine::IGameEventListener {
 public:
  // The entry is written before the reaction runs, so an event triggered by the reaction is logged
  // after the one that caused it.
  void OnGameEvent(const std::string& eventName) override {
    log->push_back(GameObject().Name() + ":" + eventName);
    if (reaction) reaction(eventName);
  }
  std::vector<std::string>* log = nullptr;
  std::function<void(const std::string&)> reaction;
};

class Bus : public ::testing::Test {
 protected:
  // Sets the log before registering, because OnGameEvent writes through that pointer without a
  // check. Passing false leaves the registration to the test.
  Listener* Make(const std::string& name, bool registerNow = true) {
    auto* listener = host.Create(name)->AddComponent<Listener>();
    listener->log = &log;
    if (registerNow) GameEventBus::Register(listener);
    return listener;
  }
  Engine::Testing::TestHost host;
  std::vector<std::string> log;
};

TEST_F(Bus, DeliversAtOnceInRegistrationOrderAndOnlyOncePerListener) {
  Listener* a = Make("a");
  Make("b");
  GameEventBus::Register(a);  // already registered: still heard once
  GameEventBus::Trigger("LevelIsReady");
  EXPECT_EQ(log, (std::vector<std::string>{"a:LevelIsReady", "b:LevelIsReady"}));
}

TEST_F(Bus, UnregisteredListenersHearNothingMore) {
  Listener* a = Make("a");
  Make("b");
  GameEventBus::Unregister(a);
  GameEventBus::Trigger("X");
  EXPECT_EQ(log, (std::vector<std::string>{"b:X"}));
  EXPECT_FALSE(GameEventBus::IsRegistered(a));
}

TEST_F(Bus, UnregisterDuringDeliverySkipsTheRemovedForTheRestOfIt) {
  Listener* a = Make("a");
  Make("b");
  Listener* c = Make("c");
  // On "X" the first listener removes itself and c, which is still waiting its turn. The delivery
  // goes on to b and passes over c, and "Y" then finds b alone.
  a->reaction = [&](const std::string&) {
    GameEventBus::Unregister(a);  // itself
    GameEventBus::Unregister(c);  // one not yet called
  };
  GameEventBus::Trigger("X");
  GameEventBus::Trigger("Y");
  EXPECT_EQ(log, (std::vector<std::string>{"a:X", "b:X", "b:Y"}));
}

TEST_F(Bus, RegisterDuringDeliveryHearsFromTheNextTrigger) {
  Listener* a = Make("a");
  Listener* late = Make("late", false);
  // This runs on both triggers, so the second call registers a listener that is already there,
  // which must not make it hear "Y" twice.
  a->reaction = [&](const std::string&) { GameEventBus::Register(late); };
  GameEventBus::Trigger("X");
  GameEventBus::Trigger("Y");
  EXPECT_EQ(log, (std::vector<std::string>{"a:X", "a:Y", "late:Y"}));
}

TEST_F(Bus, UnregisterAndRegisterAgainDuringDeliveryMovesToTheEnd) {
  Listener* a = Make("a");
  Make("b");
  a->reaction = [&](const std::string& name) {
    // Limits the move to the first event. Having registered anew during "X", a does not hear "X"
    // again, and on "Y" it comes after b.
    if (name != "X") return;
    GameEventBus::Unregister(a);
    GameEventBus::Register(a);
  };
  GameEventBus::Trigger("X");
  GameEventBus::Trigger("Y");
  EXPECT_EQ(log, (std::vector<std::string>{"a:X", "b:X", "b:Y", "a:Y"}));
}

TEST_F(Bus, TriggerFromAListenerIsDeliveredNested) {
  Listener* a = Make("a");
  Make("b");
  a->reaction = [&](const std::string& name) {
    // The inner event runs to its end inside a's reaction, so b hears "Inner" before "Outer". The
    // name check is needed because a hears "Inner" too and would otherwise trigger it without end.
    if (name == "Outer") GameEventBus::Trigger("Inner");
  };
  GameEventBus::Trigger("Outer");
  EXPECT_EQ(log, (std::vector<std::string>{"a:Outer", "a:Inner", "b:Inner", "b:Outer"}));
}

TEST_F(Bus, DestroyedListenersAreSkipped) {
  Listener* a = Make("a");
  Make("b");
  // The listener never unregisters; destroying its object must be enough for the bus to pass over
  // it.
  Engine::GameObject::Destroy(&a->GameObject());
  host.Frames(1);
  GameEventBus::Trigger("X");
  EXPECT_EQ(log, (std::vector<std::string>{"b:X"}));
}

TEST_F(Bus, ListenersThatAreNoComponentsAreRefused) {
  // Implements the listener interface without being a component, so Register turns it down with a
  // warning and no event arrives.
  struct Plain : Engine::IGameEventListener {
    void OnGameEvent(const std::string&) override { ++heard; }
    int heard = 0;
  } plain;
  GameEventBus::Register(&plain);
  GameEventBus::Trigger("X");
  EXPECT_EQ(plain.heard, 0);
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Warning, "Game event listeners must be components"));
}

// Uses no fixture, so no host is created: triggering must do nothing, and asking about a null
// listener must answer false.
TEST(BusWithoutRuntime, TriggerDoesNothing) {
  GameEventBus::Trigger("X");
  EXPECT_FALSE(GameEventBus::IsRegistered(nullptr));
}

}  // namespace
