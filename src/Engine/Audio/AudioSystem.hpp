#pragma once
// The runtime's sound output: owns the audio device (see AudioDevice.hpp) from
// the runtime's start until every object is gone.
//
// A windowed run plays through the system's output. A headless run, or one
// where no output opens, uses the null device: a loopback device whose mix is
// rendered into memory once per frame, for the frame's real length, so sounds
// start, advance and end exactly as they would be heard. One information line
// says when the null device is in use. The last frame's mix stays readable.
#include <memory>
#include <span>
#include <vector>

#include "Engine/Scene/RuntimeSystem.hpp"

namespace Engine {

class AudioDevice;

class AudioSystem : public RuntimeSystem {
 public:
  static constexpr int kOrder = 700;

  explicit AudioSystem(Runtime& runtime);
  ~AudioSystem() override;

  // The current runtime's audio system, or null when none runs.
  static AudioSystem* Current();
  // Null only when OpenAL cannot run at all; sources then stay silent.
  AudioDevice* Device() { return _device.get(); }
  bool IsNullDevice() const;

  // Null device: the samples mixed during the last frame, interleaved stereo,
  // at MixRate() frames per second. Empty on a playback device.
  std::span<const float> LastMix() const { return _mix; }
  int MixRate() const;

  void Render() override;

 private:
  std::unique_ptr<AudioDevice> _device;
  std::vector<float> _mix;
  double _pendingFrames = 0.0;  // mix frames owed to the clock, carried between frames
};

}  // namespace Engine
