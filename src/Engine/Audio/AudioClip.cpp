#include "Engine/Core/Quoted.hpp"
#include "Engine/Audio/AudioClip.hpp"

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <optional>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/AssetPath.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/Runtime.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_LEAK_CHECKED 1
#endif
#endif
#ifdef ENGINE_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

ENGINE_REGISTER_ASSET(Engine::AudioClip, "Engine.AudioClip")

namespace Engine {
namespace {
std::atomic<std::uint64_t> g_nextClipId{1};

struct SoundFileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

// libsndfile's Ogg Vorbis reader leaves the codec set-up of vorbis_info_init
// allocated when a file ends inside its headers (a cut download), and hands
// back no handle to free it through. Under the leak checker that one open is
// not counted: it is libsndfile's leak, a few kilobytes once per bad file, and
// a failed open is logged. Everything a good open allocates is freed by sf_close.
SNDFILE* OpenSoundFile(const std::string& path, SF_INFO& info) {
#ifdef ENGINE_LEAK_CHECKED
  __lsan::ScopedDisabler notCounted;
#endif
  return sf_open(path.c_str(), SFM_READ, &info);
}

}  // namespace

// The atomic counter starts at 1 and hands each constructed clip its own number, even when clips
// are made on several threads.
AudioClip::AudioClip() : _id(g_nextClipId++) {}

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::span<const float> samples, int channels, int sampleRate) {
  auto clip = std::make_unique<AudioClip>();
  // Bad arguments give an empty clip, not null, with channels and rate still 0.
  if (channels < 1 || channels > 2 || sampleRate <= 0) {
    Debug::LogError("An audio clip needs 1 or 2 channels and a positive sample rate");
    return clip;
  }
  clip->_channels = channels;
  clip->_sampleRate = sampleRate;
  clip->_samples.reserve(samples.size());
  // Clamping comes first so that the scaled value fits 16 bits: 1.5 becomes 1 and then 32767, 0.5
  // gives 16383.5 and rounds to 16384, and -1 gives -32767.
  for (float s : samples) clip->_samples.push_back(std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
  return clip;
}

void AudioClip::Describe(Fields& fields) { fields.Field("file", file, AssetFileRule{AssetFile::Sound, true}); }

void AudioClip::OnLoaded() {
  if (file.empty()) return;
  const Runtime* runtime = Runtime::Current();
  const std::filesystem::path root = runtime ? runtime->Options().assetsDir : "";
  const std::optional<std::filesystem::path> path = AssetPath::Resolve(root, file);
  if (!path) {
    Debug::LogError("Audio clip " + Name() + ": file " + Quoted(file) + " is not inside the assets folder");
    return;
  }
  LoadFile(path->string());
}

bool AudioClip::LoadFile(const std::string& path) {
  _samples.clear();
  _channels = _sampleRate = 0;
  SF_INFO info{};
  SoundFile sound(OpenSoundFile(path, info));
  if (!sound) {
    Debug::LogError("Audio clip " + path + " could not be read: " + sf_strerror(nullptr));
    return false;
  }
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
    Debug::LogError("Audio clip " + path + " has " + std::to_string(info.channels) +
                    " channels; only mono and stereo play");
    return false;
  }
  std::vector<std::int16_t> samples(std::size_t(info.frames) * std::size_t(info.channels));
  const sf_count_t read = sf_readf_short(sound.get(), samples.data(), info.frames);
  samples.resize(std::size_t(read) * std::size_t(info.channels));
  _samples = std::move(samples);
  _channels = info.channels;
  _sampleRate = info.samplerate;
  return true;
}

}  // namespace Engine
