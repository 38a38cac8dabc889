#pragma once
// The OpenAL device and context of one runtime (RAII: closed with the object).
// The context is made current when the device opens; there is one at a time.
//
// A playback device plays through the system's sound output. A loopback device
// plays nowhere by itself: its owner renders the mix into memory, which serves
// as the null device when there is no output (headless runs, CI) and lets tests
// check what would be heard.
//
// Clips are uploaded once per device, on first use, and stay for its life.
// Every source must be gone before the device closes.
#include <cstdint>
#include <memory>
#include <span>

namespace Engine {

class AudioClip;

class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 44100;
  static constexpr int kLoopbackChannels = 2;

  static std::unique_ptr<AudioDevice> OpenPlayback();  // null when there is no output
  static std::unique_ptr<AudioDevice> OpenLoopback();  // null only if OpenAL cannot run at all
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool IsLoopback() const;
  // Loopback only: mixes the next frames into out (interleaved stereo floats,
  // kLoopbackChannels per frame); everything playing advances by that time.
  void Render(std::span<float> out);
  // The OpenAL buffer holding the clip (0 for an empty clip or on failure).
  unsigned BufferFor(const AudioClip& clip);

 private:
  struct Handles;
  explicit AudioDevice(std::unique_ptr<Handles> handles);
  std::unique_ptr<Handles> _handles;
};

}  // namespace Engine
