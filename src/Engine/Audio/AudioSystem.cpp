/*
 * Picks the sound device once, at construction, and keeps it for the system's life. A playback
 * device then runs by itself, while a loopback device advances only when Render pulls a frame's
 * worth of mix from it.
 */
#include "Engine/Audio/AudioSystem.hpp"

#include "Engine/Audio/AudioDevice.hpp"
#include "Engine/Audio/QuietSoundBackends.hpp"
#include "Engine/Core/Log.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {
namespace {
const bool registered = RegisterSystem(AudioSystem::kOrder, [](Runtime& runtime) {
  return std::make_unique<AudioSystem>(runtime);
});
}  // namespace

AudioSystem::AudioSystem(Runtime& runtime) {
  if (!runtime.Options().debug) QuietSoundBackends();  // a debug run keeps the backends' own lines
  if (!runtime.Options().headless) _device = AudioDevice::OpenPlayback();
  if (_device) return;
  _device = AudioDevice::OpenLoopback();
  if (_device) Debug::Log("No audio output: sounds play on the null device");
  else Debug::LogError("Audio cannot run: no device, not even the null device; sounds stay silent");
}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Current() {
  return Runtime::CurrentSystem<AudioSystem>();
}

bool AudioSystem::IsNullDevice() const { return !_device || _device->IsLoopback(); }

int AudioSystem::MixRate() const { return AudioDevice::kLoopbackRate; }

void AudioSystem::Render() {
  if (!_device || !_device->IsLoopback()) return;
  // Carrying the fraction keeps the mix from drifting off the clock: a 0.0167 s frame owes about
  // 736.47, so 736 are mixed and 0.47 is left for the next.
  _pendingFrames += double(Time::UnscaledDeltaTime()) * AudioDevice::kLoopbackRate;
  const auto frames = static_cast<std::size_t>(_pendingFrames);
  _pendingFrames -= double(frames);
  // A frame too short to owe one whole mix frame empties the mix, so LastMix does not repeat old
  // sound.
  _mix.assign(frames * AudioDevice::kLoopbackChannels, 0.0f);
  if (frames > 0) _device->Render(_mix);
}

}  // namespace Engine
