#include <gtest/gtest.h>

#include "Engine/Core/Application.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "TestHost.hpp"

namespace {

// Counts both kinds of calls and keeps the delta time read inside a physics step, which may differ
// from that of the frame around it.
struct StepCounter : Engine::Component {
  int steps = 0;
  int updates = 0;
  float stepDelta = 0;
  void OnPhysicsStep() override {
    ++steps;
    stepDelta = Engine::Time::DeltaTime();
  }
  void OnUpdate() override { ++updates; }
};

TEST(FrameTime, PhysicsStepsFollowScaledTime) {
  struct Case {
    float timeScale;
    float frameTime;
    int frames;
    int steps;
  };
  // The steps are frames * frameTime * timeScale * 60: the second case gives 60 / 60 * 0.5 * 60 =
  // 30.
  const Case cases[] = {
      {1.0f, 1.0f / 60.0f, 60, 60},
      {0.5f, 1.0f / 60.0f, 60, 30},
      {0.0f, 1.0f / 60.0f, 60, 0},
      {1.0f, 1.0f / 30.0f, 30, 60},   // two steps in a long frame
      {1.0f, 1.0f / 120.0f, 120, 60},  // a step every other frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " frame " << c.frameTime);
    auto options = Engine::Testing::TestHost::DefaultOptions();
    options.frameTime = c.frameTime;
    Engine::Testing::TestHost host(options);
    Engine::Time::SetTimeScale(c.timeScale);
    auto* counter = host.Create("Counter")->AddComponent<StepCounter>();
    host.Frames(1);  // the start frame
    // The counts start after the first frame, so a step or update run while the component starts
    // does not count. A half step left over from that frame does not change the totals, as the
    // measured frames add up to whole steps.
    counter->steps = counter->updates = 0;
    host.Frames(c.frames);
    EXPECT_EQ(counter->steps, c.steps);
    EXPECT_EQ(counter->updates, c.frames);
    if (c.steps > 0) {
      // Inside a step the delta is the step length, even at half speed or with frames of 1/30
      // second.
      EXPECT_FLOAT_EQ(counter->stepDelta, 1.0f / 60.0f);
    }
  }
}

// A step a little longer than the frame would let a frame now and then go by
// without physics: the balls would stop for a frame in play.
TEST(FrameTime, TheProjectStepsPhysicsInEveryFrameOfSixtyHertz) {
  Engine::Testing::TestHost host(Engine::Testing::TestHost::GameOptions());
  auto* counter = host.Create("Counter")->AddComponent<StepCounter>();
  host.Frames(1);  // the start frame
  for (int frame = 0; frame < 600; ++frame) {
    counter->steps = 0;
    host.Frames(1);
    ASSERT_EQ(counter->steps, 1) << "frame " << frame;
  }
}

TEST(FrameTime, ScaledAndUnscaledClocks) {
  Engine::Testing::TestHost host;
  Engine::Time::SetTimeScale(0.25f);
  host.Frames(60);
  EXPECT_NEAR(Engine::Time::UnscaledTimeSinceStart(), 1.0, 1e-6);
  EXPECT_NEAR(Engine::Time::TimeSinceStart(), 0.25, 1e-6);
  EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.25f / 60.0f);
  EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 1.0f / 60.0f);
  // A negative scale is clamped to zero, so time can stop but not run backwards.
  Engine::Time::SetTimeScale(-1.0f);
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
}

TEST(FrameTime, HeadlessRunsAreDeterministic) {
  // Each call builds its own host, and the clocks are read before that host is destroyed. The
  // second run can only match if the clocks begin again with a new host.
  auto run = [] {
    Engine::Testing::TestHost host;
    host.runtime().Run(10);
    return std::pair{Engine::Time::FrameCount(), Engine::Time::UnscaledTimeSinceStart()};
  };
  const auto first = run();
  EXPECT_EQ(first, run());
  EXPECT_EQ(first.first, 10);
}

TEST(FrameTime, FocusAndQuitReachComponents) {
  struct Listener : Engine::Component {
    std::vector<std::string> calls;
    void OnFocusChanged(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    void OnQuit() override { calls.push_back("quit"); }
  };
  Engine::Testing::TestHost host;
  auto* listener = host.Create("Listener")->AddComponent<Listener>();
  host.Frames(1);
  host.runtime().NotifyFocusChanged(false);
  host.runtime().NotifyFocusChanged(true);
  Engine::Application::Quit();
  // Run() has no frame count here; the quit requested just before is what ends it.
  host.runtime().Run();
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"blur", "focus", "quit"}));
}

// A component enabled since the last frame has not started yet, and still
// hears focus changes; a quit asked for while a host drives the frames is told
// at the end of that frame, once, to every enabled component by priority.
TEST(FrameTime, FocusAndQuitReachComponentsNotYetStarted) {
  // Static because the member functions of a local class cannot use the automatic variables of the
  // function around it. It outlives the test, hence the clear() below.
  static std::vector<std::string> calls;
  struct Listener : Engine::Component {
    void OnFocusChanged(bool focused) override { calls.push_back(GameObject().Name() + (focused ? " focus" : " blur")); }
    void OnQuit() override { calls.push_back(GameObject().Name() + " quit"); }
  };
  calls.clear();
  Engine::Testing::TestHost host;
  host.Create("Late")->AddComponent<Listener>();
  host.runtime().NotifyFocusChanged(false);
  Engine::GameObject* disabled = host.Create("Disabled");
  disabled->AddComponent<Listener>()->SetEnabled(false);
  Engine::Application::Quit();
  // The quit request alone calls nothing; only the focus change has been heard so far.
  EXPECT_EQ(calls, std::vector<std::string>{"Late blur"});
  host.Frames(1);
  // Another frame and a Run() after the quit was told must not tell it again.
  host.Frames(1);
  host.runtime().Run();
  EXPECT_EQ(calls, (std::vector<std::string>{"Late blur", "Late quit"}));
}

}  // namespace
