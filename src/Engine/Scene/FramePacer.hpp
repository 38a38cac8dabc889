#pragma once
// Paces the frames of a windowed run to the target frame rate: each frame
// starts a frame's length after the one before it, and the first starts at
// once (the player waits for the first picture; nothing before it is shown).
#include <chrono>

namespace Engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // When the next frame may start at `rate` frames a second (0: no limit);
  // the time point's minimum for the first frame.
  Clock::time_point NextStart(int rate) const;
  // Marks a frame started at `now` and gives its length in seconds: the time
  // since the last frame started, or one frame at `rate` for the first.
  float Begin(Clock::time_point now, int rate);

 private:
  bool _started = false;
  Clock::time_point _last{};
};

}  // namespace Engine
