/*
 * Starts a sound effect on an audio source, with its own volume, pitch and a guard against too
 * frequent starts. Play borrows the effects source of the sound service and hands over to
 * PlayOneShot, where the checks are made. TooSoon compares the clock with the last start that
 * PlayOneShot recorded.
 */
#include "Tessel/Modules/SoundSystem/SoundData.hpp"

#include "Engine/Audio/AudioSource.hpp"
#include "Engine/Core/Log.hpp"
#include "Engine/Core/Quoted.hpp"
#include "Engine/Core/Random.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Tessel/Modules/SoundSystem/SoundManager.hpp"

ENGINE_REGISTER_ASSET(Tessel::Modules::SoundSystem::SoundData, "Tessel.Modules.SoundSystem.SoundData")

namespace Tessel::Modules::SoundSystem {

void SoundData::Describe(Engine::Fields& fields) {
  fields.Field("soundName", soundName, Engine::Names::UniqueId("sound"));
  fields.Field("clip", clip);
  fields.Field("volume", volume, Engine::Range::AtLeast(0));
  // Kept at zero or above so that the range from -pitchOffset to pitchOffset stays in order.
  fields.Field("pitchOffset", pitchOffset, Engine::Range::AtLeast(0));
  fields.Field("randomPitch", randomPitch);
  fields.Field("isActive", isActive);
  fields.Field("minInterval", minInterval, Engine::Range::AtLeast(0));
}

void SoundData::OnLoaded() {
  if (soundName.empty()) Engine::Debug::LogError("/soundName: a sound needs a name");
  if (!clip) Engine::Debug::LogError("/clip: the sound " + Engine::Quoted(soundName) + " has no clip");
  else if (clip->IsEmpty())
    Engine::Debug::LogError("/clip: the clip of the sound " + Engine::Quoted(soundName) + " holds no samples");
}

void SoundData::Play() {
  if (SoundManager* sounds = SoundManager::Instance()) PlayOneShot(sounds->sfxSource.Get());
}

void SoundData::PlayOneShot(Engine::AudioSource* source) {
  if (!isActive || !source || !clip || !source->CanStartOneShot()) return;
  const double now = Engine::Time::UnscaledTimeSinceStart();
  if (TooSoon(now)) return;
  const float pitch = randomPitch ? 1.0f + Engine::Random::Range(-pitchOffset, pitchOffset) : 1.0f;
  source->PlayOneShot(clip, volume, pitch);
  // Recorded only for a play that went through: refused requests don't push the next allowed start
  // further away.
  _lastStart = now;
}

// A negative _lastStart means never started. With minInterval 0.5 and a start at 5.0, a request at
// 5.25 is refused and one at 5.5 plays.
bool SoundData::TooSoon(double now) const {
  return minInterval > 0.0f && _lastStart >= 0.0 && now >= _lastStart && now - _lastStart < minInterval;
}

}  // namespace Tessel::Modules::SoundSystem
