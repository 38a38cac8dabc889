/*
 * Remembers when the last frame started; NextStart only reads that time and Begin replaces it, so
 * Begin belongs once in each frame.
 */
#include "Engine/Scene/FramePacer.hpp"

namespace Engine {
namespace {
constexpr float kFirstFrameWithoutRate = 1.0f / 60.0f;
}  // namespace

FramePacer::Clock::time_point FramePacer::NextStart(int rate) const {
  if (!_started || rate <= 0) return Clock::time_point::min();
  return _last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

float FramePacer::Begin(Clock::time_point now, int rate) {
  // Measured before _last is overwritten, or later frames would have zero length.
  const float length = _started ? std::chrono::duration<float>(now - _last).count()
                                : rate > 0 ? 1.0f / float(rate) : kFirstFrameWithoutRate;
  _started = true;
  _last = now;
  return length;
}

}  // namespace Engine
