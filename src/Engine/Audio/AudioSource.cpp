/*
 * Turns play requests into OpenAL voices: one reusable track voice and a pool of up to 16 one-shot
 * voices, all created on first need. Each start first resolves its clip to a device buffer and
 * gives up quietly on 0, so no voice is made without a device. Setters store a value and push it
 * to the existing voices, while starts apply the stored values before the voice sounds.
 */
#include "Engine/Audio/AudioSource.hpp"

#include <algorithm>

#include "Engine/Audio/AudioDevice.hpp"
#include "Engine/Audio/AudioSystem.hpp"
#include "Engine/Audio/AudioVoice.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::AudioSource, "Engine.AudioSource", 0)

namespace Engine {
namespace {
constexpr float kMinPitch = 0.01f;

// The device's copy of the clip, 0 when there is nothing to play or nowhere to play it.
unsigned BufferOf(const AudioClip* clip) {
  AudioSystem* system = AudioSystem::Current();
  AudioDevice* device = system ? system->Device() : nullptr;
  return clip && device ? device->BufferFor(*clip) : 0;
}
}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields& fields) {
  fields.Field("clip", clip);
  fields.Field("volume", volume, Range::AtLeast(0));
  fields.Field("pitch", pitch, Range::AtLeast(0));
  fields.Field("mute", mute);
  fields.Field("loop", loop);
  fields.Field("playOnEnable", playOnEnable);
}

void AudioSource::ApplyGain(AudioVoice& voice) const {
  // The clamp matters for designer values, whose field has no upper bound: volume 3 with scale 0.5
  // gives gain 0.5.
  voice.SetGain(mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * voice.volumeScale);
}

void AudioSource::ApplyPitch(AudioVoice& voice) const { voice.SetPitch(std::max(pitch * voice.pitchScale, kMinPitch)); }

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.0f, 1.0f);
  if (_track) ApplyGain(*_track);
  for (const auto& voice : _oneShots) ApplyGain(*voice);
}

void AudioSource::SetMute(bool value) {
  mute = value;
  // Called for its side effect: it reapplies the gain to the track and every one-shot.
  SetVolume(volume);
}

void AudioSource::SetPitch(float value) {
  pitch = std::max(value, kMinPitch);
  if (_track) ApplyPitch(*_track);
  for (const auto& voice : _oneShots) ApplyPitch(*voice);
}

void AudioSource::SetLoop(bool value) {
  loop = value;
  if (_track) _track->SetLoop(loop);
}

void AudioSource::Play() {
  const unsigned buffer = BufferOf(clip.Get());
  // Returning here leaves a track that is already playing untouched.
  if (!buffer) return;
  if (!_track) _track = std::make_unique<AudioVoice>();
  ApplyGain(*_track);
  ApplyPitch(*_track);
  _track->Start(buffer, loop);
}

void AudioSource::Stop() {
  if (_track) _track->Stop();
  for (const auto& voice : _oneShots) voice->Stop();
}

AudioVoice* AudioSource::FreeOneShotVoice() {
  for (const auto& voice : _oneShots)
    if (!voice->IsPlaying()) return voice.get();
  if (_oneShots.size() >= std::size_t(kMaxOneShots)) {
    // With all 16 busy, v0..v15 becomes v1..v15, v0, so the next takeover hits v1 instead of
    // cutting v0 again.
    std::rotate(_oneShots.begin(), _oneShots.begin() + 1, _oneShots.end());  // the oldest goes last
    return _oneShots.back().get();
  }
  return _oneShots.emplace_back(std::make_unique<AudioVoice>()).get();
}

bool AudioSource::CanStartOneShot() const {
  // A count left from an earlier frame is ignored; PlayOneShot restarts it at 1.
  return _oneShotFrame != Time::FrameCount() || _oneShotsInFrame < kMaxOneShots;
}

void AudioSource::PlayOneShot(AssetRef<AudioClip> oneShot, float volumeScale, float pitchScale) {
  if (!CanStartOneShot()) return;
  const unsigned buffer = BufferOf(oneShot.Get());
  if (!buffer) return;
  const long long frame = Time::FrameCount();
  // Counted only once a buffer exists, so empty clips use up none of the frame's 16 starts.
  _oneShotsInFrame = frame == _oneShotFrame ? _oneShotsInFrame + 1 : 1;
  _oneShotFrame = frame;
  AudioVoice& voice = *FreeOneShotVoice();
  // A reused voice still carries its last sound's factors, so both are replaced before gain and
  // pitch are applied.
  voice.volumeScale = std::max(volumeScale, 0.0f);
  voice.pitchScale = std::max(pitchScale, kMinPitch);
  ApplyGain(voice);
  ApplyPitch(voice);
  voice.Start(buffer, false);
}

bool AudioSource::IsPlaying() const {
  if (_track && _track->IsPlaying()) return true;
  return std::any_of(_oneShots.begin(), _oneShots.end(), [](const auto& voice) { return voice->IsPlaying(); });
}

float AudioSource::PlaybackTime() const { return _track && _track->IsPlaying() ? _track->Offset() : 0.0f; }

void AudioSource::OnEnable() {
  if (playOnEnable && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  // Voices need the device's context, so they are released here rather than left to the
  // destructor.
  _track.reset();
  _oneShots.clear();
}

}  // namespace Engine
