/*
 * Checks coroutine routines that a component starts on the runtime: when their segments run, what
 * stops them, how long waits last and when a start is refused. A test hands a coroutine to
 * StartRoutine, advances whole frames with Frames, then reads variables the coroutine writes by
 * reference. Those variables belong to the caller, so they must outlive any frame that can still
 * resume. The expected counts rest on 1/60 second a frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Time.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "TestHost.hpp"

namespace {

using Engine::Routine;
using Engine::Testing::TestHost;

struct Probe : Engine::Component {};

// Sets a flag when destroyed, to see that a stopped routine frees its frame.
struct Guard {
  bool* destroyed;
  ~Guard() { *destroyed = true; }
};

// The value of step tells which segment ran last. The guard is a local, so it lives in the
// coroutine frame and sets its flag when the body ends or when the suspended frame is destroyed.
Routine Steps(int& step, bool& guardDestroyed) {
  Guard guard{&guardDestroyed};
  step = 1;
  co_await Engine::NextFrame();
  step = 2;
  co_await Engine::NextFrame();
  step = 3;
}

class Routines : public ::testing::Test {
 protected:
  TestHost host;
  Probe* probe = host.Create("Owner")->AddComponent<Probe>();
};

TEST_F(Routines, FirstSegmentRunsInsideStartAndLaterOnesOncePerFrame) {
  int step = 0;
  bool guardDestroyed = false;
  probe->StartRoutine(Steps(step, guardDestroyed));
  EXPECT_EQ(step, 1);
  host.Frames(1);
  EXPECT_EQ(step, 2);
  host.Frames(1);
  EXPECT_EQ(step, 3);
  EXPECT_TRUE(guardDestroyed);
  EXPECT_EQ(host.runtime().Routines().Count(), 0u);
}

TEST(RoutineStop, StoppedRoutinesNeverResumeAndFreeTheirFrame) {
  struct Case {
    const char* name;
    std::function<void(Probe&, Engine::RoutineHandle)> stop;
  };
  const Case cases[] = {
      {"StopRoutine", [](Probe& p, Engine::RoutineHandle h) { p.StopRoutine(h); }},
      {"StopAllRoutines", [](Probe& p, Engine::RoutineHandle) { p.StopAllRoutines(); }},
      {"deactivate the object", [](Probe& p, Engine::RoutineHandle) { p.GameObject().SetActive(false); }},
      {"disable the component", [](Probe& p, Engine::RoutineHandle) { p.SetEnabled(false); }},
      {"destroy the object", [](Probe& p, Engine::RoutineHandle) { Engine::GameObject::Destroy(&p.GameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost local;
    Probe* owner = local.Create("Owner")->AddComponent<Probe>();
    int step = 0;
    bool guardDestroyed = false;
    Engine::RoutineHandle handle = owner->StartRoutine(Steps(step, guardDestroyed));
    ASSERT_TRUE(handle);
    // The guard is checked before any further frame, so the stop itself must free the coroutine.
    // Steps would reach 3 within two frames, so three are enough to expose a resume.
    c.stop(*owner, handle);
    EXPECT_TRUE(guardDestroyed);
    local.Frames(3);
    EXPECT_EQ(step, 1);
  }
}

TEST_F(Routines, ARoutineMayStopItself) {
  int resumed = 0;
  // Captures nothing: captures would stay in the closure object, while parameters are kept in the
  // coroutine frame across suspensions.
  auto body = [](Probe& owner, int& count) -> Routine {
    co_await Engine::NextFrame();
    ++count;
    owner.GameObject().SetActive(false);  // stops this very routine
    co_await Engine::NextFrame();
    ++count;
  };
  probe->StartRoutine(body(*probe, resumed));
  host.Frames(3);
  EXPECT_EQ(resumed, 1);
}

// A wait ends on the first frame at or after its time.
int FramesUntilDone(TestHost& host, Probe& owner, std::function<Engine::Wait()> makeWait) {
  bool done = false;
  auto body = [](std::function<Engine::Wait()> wait, bool& flag) -> Routine {
    co_await wait();
    flag = true;
  };
  owner.StartRoutine(body(std::move(makeWait), done));
  int frames = 0;
  // The cap turns a wait that never ends into a result of 1000 and a failed comparison instead of
  // a hang.
  while (!done && frames < 1000) {
    host.Frames(1);
    ++frames;
  }
  return frames;
}

TEST(RoutineWaits, WaitsFollowTheirClock) {
  struct Case {
    const char* name;
    float timeScale;
    std::function<Engine::Wait()> wait;
    int frames;
  };
  // At 1/60 second a frame, 0.5 seconds take 30 frames. Half speed adds 1/120 scaled second a
  // frame, so the scaled wait takes 60, while real waits stay at 30.
  const Case cases[] = {
      {"next frame", 1.0f, [] { return Engine::NextFrame(); }, 1},
      {"0.5 scaled seconds", 1.0f, [] { return Engine::WaitSeconds(0.5f); }, 30},
      {"0.5 scaled seconds at half speed", 0.5f, [] { return Engine::WaitSeconds(0.5f); }, 60},
      {"0.5 real seconds at half speed", 0.5f, [] { return Engine::WaitRealSeconds(0.5f); }, 30},
      {"0.5 real seconds while paused", 0.0f, [] { return Engine::WaitRealSeconds(0.5f); }, 30},
      {"zero seconds still waits a frame", 1.0f, [] { return Engine::WaitSeconds(0.0f); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost local;
    Engine::Time::SetTimeScale(c.timeScale);
    Probe* owner = local.Create("Owner")->AddComponent<Probe>();
    EXPECT_EQ(FramesUntilDone(local, *owner, c.wait), c.frames);
  }
}

TEST_F(Routines, ScaledWaitNeverEndsWhilePaused) {
  Engine::Time::SetTimeScale(0.0f);
  bool done = false;
  auto body = [](bool& flag) -> Routine {
    co_await Engine::WaitSeconds(0.1f);
    flag = true;
  };
  probe->StartRoutine(body(done));
  host.Frames(120);
  EXPECT_FALSE(done);
  Engine::Time::SetTimeScale(1.0f);
  // Six frames make up the whole 0.1 seconds, so the wait resumes with no extra delay from the
  // pause.
  host.Frames(6);
  EXPECT_TRUE(done);
}

TEST_F(Routines, WaitUntilChecksOncePerFrame) {
  int counter = 0;
  // The counter reaches 3 on the third frame. A further check at the co_await itself would end the
  // wait after two.
  EXPECT_EQ(FramesUntilDone(host, *probe, [&] { return Engine::WaitUntil([&] { return ++counter >= 3; }); }), 3);
}

TEST_F(Routines, InactiveComponentsCannotStartRoutines) {
  probe->GameObject().SetActive(false);
  int step = 0;
  bool guardDestroyed = false;
  // Calling Steps only creates the coroutine; its body waits for StartRoutine to run it, so a
  // refused start leaves step at 0.
  EXPECT_FALSE(probe->StartRoutine(Steps(step, guardDestroyed)));
  EXPECT_EQ(step, 0);
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Warning, "inactive"));
}

// OnCreate runs just before the component is enabled: it may start routines
// (tweens and timed steps of a creation step). One that disables its
// component in OnCreate loses them with the enable it never gets.
TEST(RoutineStart, OnCreateMayStartARoutine) {
  struct Starter : Engine::Component {
    int step = 0;
    bool guardDestroyed = false;
    bool disableAfter = false;
    void OnCreate() override {
      StartRoutine(Steps(step, guardDestroyed));
      if (disableAfter) SetEnabled(false);
    }
  };
  TestHost host;
  Engine::GameObject* object = host.Create("Owner");
  // Deactivated before the components are added, so that OnCreate is held back until
  // SetActive(true) and disableAfter can be set in between.
  object->SetActive(false);
  auto* kept = object->AddComponent<Starter>();
  auto* dropped = object->AddComponent<Starter>();
  dropped->disableAfter = true;
  object->SetActive(true);
  EXPECT_EQ(kept->step, 1);
  EXPECT_EQ(dropped->step, 1);
  EXPECT_TRUE(dropped->guardDestroyed);  // stopped at once, its frame freed
  host.Frames(2);
  EXPECT_EQ(kept->step, 3);
  EXPECT_EQ(dropped->step, 1);
  EXPECT_FALSE(host.log().Contains(Engine::LogLevel::Warning, "inactive"));
}

}  // namespace
