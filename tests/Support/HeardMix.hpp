#pragma once
// What the runtime's null audio device mixed, frame after frame: the tests'
// ears. A tone's pitch is read from the sign changes of the left channel.
#include <span>
#include <vector>

#include "Engine/Audio/AudioSystem.hpp"
#include "TestHost.hpp"

namespace Engine::Testing {

// The mix of the next `frames` frames, whole, so no sign change hides on a frame boundary.
inline std::vector<float> MixOver(TestHost& host, int frames) {
  std::vector<float> heard;
  for (int frame = 0; frame < frames; ++frame) {
    host.Frames(1);
    const auto mix = AudioSystem::Current()->LastMix();
    heard.insert(heard.end(), mix.begin(), mix.end());
  }
  return heard;
}

// Sign changes of the left channel of interleaved stereo: two per cycle of the tone heard.
inline int ZeroCrossings(std::span<const float> mix) {
  int crossings = 0;
  for (std::size_t i = 2; i < mix.size(); i += 2) crossings += (mix[i - 2] < 0.0f) != (mix[i] < 0.0f);
  return crossings;
}

}  // namespace Engine::Testing
