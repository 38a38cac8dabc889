/*
 * Opens an OpenAL output, either the default playback device or a loopback device whose mix the
 * caller pulls as floats through Render, and uploads clips to it. Both open functions build a
 * Handles, which owns the device, its context and the uploaded buffers, and return null when
 * either device or context fails. BufferFor uploads a clip on its first request and afterwards
 * finds the buffer by the clip's id.
 */
#include "Engine/Audio/AudioDevice.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <unordered_map>

#include "Engine/Audio/AudioClip.hpp"
#include "Engine/Core/Log.hpp"

namespace Engine {

struct AudioDevice::Handles {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  std::unordered_map<std::uint64_t, ALuint> buffers;  // by clip id

  // Teardown runs in dependency order: buffers while the context is still current, then the
  // context, which must not be current when destroyed, and the device last.
  ~Handles() {
    for (const auto& [id, buffer] : buffers) alDeleteBuffers(1, &buffer);
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  // Takes the device; false (the device closed by the destructor) when no context can be made.
  bool MakeContext(ALCdevice* opened, const ALCint* attributes) {
    // Stored before any check, so the destructor closes the device even if the context fails.
    device = opened;
    if (!device) return false;
    context = alcCreateContext(device, attributes);
    return context && alcMakeContextCurrent(context);
  }
};

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

// Defaulted here because destroying the unique_ptr needs the complete Handles type.
AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::OpenPlayback() {
  auto handles = std::make_unique<Handles>();
  if (!handles->MakeContext(alcOpenDevice(nullptr), nullptr)) return nullptr;
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  auto handles = std::make_unique<Handles>();
  handles->loopback = true;
  // Key and value pairs ended by 0; they fix the format Render receives, stereo floats at
  // kLoopbackRate.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, kLoopbackRate, 0};
  if (!handles->MakeContext(alcLoopbackOpenDeviceSOFT(nullptr), attributes)) return nullptr;
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
}

bool AudioDevice::IsLoopback() const { return _handles->loopback; }

void AudioDevice::Render(std::span<float> out) {
  if (!_handles->loopback || out.size() < kLoopbackChannels) return;
  // OpenAL counts frames, not floats; a remainder too short for a whole frame stays unwritten.
  alcRenderSamplesSOFT(_handles->device, out.data(), ALCsizei(out.size() / kLoopbackChannels));
}

unsigned AudioDevice::BufferFor(const AudioClip& clip) {
  if (clip.IsEmpty()) return 0;
  if (auto it = _handles->buffers.find(clip.Id()); it != _handles->buffers.end()) return it->second;
  ALuint buffer = 0;
  // Clears any earlier error, so the check below reports this upload only.
  alGetError();
  alGenBuffers(1, &buffer);
  const ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  const auto& samples = clip.Samples();
  alBufferData(buffer, format, samples.data(), ALsizei(samples.size() * sizeof samples[0]), clip.SampleRate());
  if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
    Debug::LogError("Audio clip could not be uploaded: " + std::string(alGetString(error)));
    alDeleteBuffers(1, &buffer);
    // Failures are not stored, so the next request tries the upload again.
    return 0;
  }
  _handles->buffers.emplace(clip.Id(), buffer);
  return buffer;
}

}  // namespace Engine
