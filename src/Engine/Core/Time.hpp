#pragma once
// Frame and physics time. The runtime advances it once per frame; everything
// else reads it. Scaled time stops at time scale 0, unscaled time never does.
namespace Engine {

class Time {
 public:
  static float DeltaTime();              // scaled seconds of this frame
  static float UnscaledDeltaTime();      // real seconds of this frame
  static double TimeSinceStart();        // scaled seconds since the runtime started
  static double UnscaledTimeSinceStart();
  static float FixedDeltaTime();         // physics step length
  static float TimeScale();
  static void SetTimeScale(float scale);  // negative values are clamped to 0
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);  // <= 0 means "as fast as possible"
  static long long FrameCount();
  static bool InPhysicsStep();  // true while physics steps run (DeltaTime is then the fixed step)

 private:
  friend class Runtime;
  static void Reset(float fixedDeltaTime);
  static void BeginFrame(float unscaledDelta);
  static void SetInPhysicsStep(bool inStep);
};

}  // namespace Engine
