/*
 * Exercises the rules of events on who is called, in what order and for how long. Subscriptions
 * are made in two ways: Add, undone by Remove with a token or an object and method, and Connect,
 * undone by the handle it returns. Subscribers append to a shared list of calls, so comparing that
 * list checks order and number at once. The two ways differ during an Invoke: a removed token
 * takes effect from the next one, a disconnected handle at once.
 */
#include "Engine/Core/Event.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes its name and the value into a list it does not own, which must outlive the subscription's
// last call.
struct Listener {
  std::vector<std::string>* calls;
  std::string name;
  void OnValue(int v) { calls->push_back(name + std::to_string(v)); }
};

TEST(Event, SubscribersRunInOrderAndTwiceAddedRunsTwice) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"}, b{&calls, "b"};
  Engine::Event<int> event;
  EXPECT_FALSE(event.HasListeners());
  event.Add(&a, &Listener::OnValue);
  event.Add(&b, &Listener::OnValue);
  event.Add(&a, &Listener::OnValue);
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));
  EXPECT_TRUE(event.HasListeners());
}

TEST(Event, RemoveTakesOneSubscriptionAway) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"}, b{&calls, "b"};
  Engine::Event<int> event;
  event.Add(&a, &Listener::OnValue);
  event.Add(&a, &Listener::OnValue);
  event.Add(&b, &Listener::OnValue);
  // The same object and method were added twice; one Remove leaves the other in place, so a is
  // still called once.
  event.Remove(&a, &Listener::OnValue);
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"}));
  event.Remove(&a, &Listener::OnValue);
  event.Remove(&a, &Listener::OnValue);  // nothing left to remove: no effect
  event.Remove(&b, &Listener::OnValue);
  EXPECT_FALSE(event.HasListeners());
}

TEST(Event, AddingAndRemovingWhileInvokingAppliesFromTheNextInvoke) {
  Engine::Event<> event;
  std::vector<int> calls;
  // Declared ahead of the first lambda, which captures it by reference and reads it only during
  // Invoke, when the token has been assigned.
  Engine::EventToken second;
  Engine::EventToken first = event.Add([&] {
    calls.push_back(1);
    event.Remove(second);
    event.Add([&] { calls.push_back(3); });
  });
  second = event.Add([&] { calls.push_back(2); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  calls.clear();
  // Without this the first subscriber would run again and add a further one.
  event.Remove(first);
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{3}));
}

TEST(Event, AConnectionRemovesItsSubscriptionWhenItGoes) {
  Engine::Event<int> event;
  std::vector<int> calls;
  {
    Engine::Connection scoped = event.Connect([&](int v) { calls.push_back(v); });
    EXPECT_TRUE(scoped.Connected());
    event.Invoke(1);
    Engine::Connection moved = std::move(scoped);  // the subscription goes with the handle
    EXPECT_FALSE(scoped.Connected());
    event.Invoke(2);
  }
  event.Invoke(3);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_FALSE(event.HasListeners());
}

// Disconnected during an Invoke: not called by it, though the walk had it.
TEST(Event, ADisconnectedSubscriberIsSkippedByTheInvokeUnderWay) {
  Engine::Event<> event;
  std::vector<int> calls;
  // Must exist before the first lambda names it; it is connected before the Invoke that
  // disconnects it.
  Engine::Connection second;
  Engine::Connection first = event.Connect([&] {
    calls.push_back(1);
    second.Disconnect();
  });
  second = event.Connect([&] { calls.push_back(2); });
  event.Invoke();
  EXPECT_EQ(calls, std::vector<int>{1});
  EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(Event, AConnectionMayOutliveItsEvent) {
  Engine::Connection connection;
  {
    Engine::Event<> event;
    connection = event.Connect([] {});
  }
  connection.Disconnect();  // nothing to remove, nothing touched
  EXPECT_FALSE(connection.Connected());
}

// A connection tells whether its subscription is still held, so a subscriber
// dropped by a Clear knows to connect again.
TEST(Event, ClearingOrLosingTheEventDisconnectsItsConnections) {
  Engine::Event<> event;
  int calls = 0;
  Engine::Connection connection = event.Connect([&] { ++calls; });
  event.Clear();
  EXPECT_FALSE(connection.Connected());
  event.Invoke();
  connection = event.Connect([&] { ++calls; });
  EXPECT_TRUE(connection.Connected());
  // Only this Invoke counts: the one after Clear found no subscriber, which leaves calls at 1.
  event.Invoke();
  EXPECT_EQ(calls, 1);
  Engine::Connection moved = std::move(connection);
  EXPECT_TRUE(moved.Connected());
  {
    Engine::Event<> gone;
    // The handle now stands for a subscription of the inner event, and that event is destroyed at
    // the closing brace.
    moved = gone.Connect([] {});
  }
  EXPECT_FALSE(moved.Connected());
}

TEST(Event, ACopyKeepsItsOwnSubscriptions) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"}, b{&calls, "b"};
  Engine::Event<int> event;
  event.Add(&a, &Listener::OnValue);
  // The copy starts with a's subscription and then goes its own way: b is added to the copy alone,
  // so event calls a, and copy calls a and b.
  Engine::Event<int> copy = event;
  copy.Add(&b, &Listener::OnValue);
  event.Invoke(1);
  copy.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b2"}));
}

}  // namespace
