// Subscribers with a life: a component that subscribed a member and is
// destroyed without removing itself is never called again (under ASan, a
// call would be a use after free), and a Connection kept as a member ends its
// subscription with the component.
#include <gtest/gtest.h>

#include "Engine/Core/Event.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "TestHost.hpp"

namespace {

int heard = 0;

struct Forgetful : Engine::Component {
  Engine::Event<int>* event = nullptr;
  void OnEnable() override { event->Add(this, &Forgetful::Hear); }  // and never removes
  void Hear(int) { ++heard; }
};

struct Scoped : Engine::Component {
  Engine::Event<int>* event = nullptr;
  Engine::Connection connection;
  void OnCreate() override { connection = event->Connect([this](int) { Hear(); }); }
  void Hear() { ++heard; }
};

template <typename T>
T* Make(Engine::Testing::TestHost& host, Engine::Event<int>& event) {
  Engine::GameObject* object = host.Create("Subscriber");
  object->SetActive(false);
  T* component = object->AddComponent<T>();
  component->event = &event;
  object->SetActive(true);
  return component;
}

TEST(EventLife, DestroyedSubscribersAreNeverCalled) {
  Engine::Testing::TestHost host;
  Engine::Event<int> event;
  heard = 0;
  Forgetful* forgetful = Make<Forgetful>(host, event);
  Make<Scoped>(host, event);
  event.Invoke(1);
  EXPECT_EQ(heard, 2);
  Engine::GameObject::Destroy(&forgetful->GameObject());
  for (const auto& root : host.runtime().ActiveScene().Roots()) Engine::GameObject::Destroy(root.get());
  host.Frames(1);  // deleted at the end of the frame
  event.Invoke(2);
  EXPECT_EQ(heard, 2);
  EXPECT_FALSE(event.HasListeners());
}

}  // namespace
