/*
 * Connects named sounds, saved settings and feedback sequences to two audio sources. Setup indexes
 * the sounds, subscribes to the settings, installs the feedback handler and remembers the sources'
 * own volumes; OnStart then applies the settings' current values. Requests by name go from TryPlay
 * through PlaySound to the sound itself, which decides whether it starts. Setup has to come before
 * the first volume change, because scaling works from the remembered volumes.
 */
#include "Tessel/Modules/SoundSystem/SoundManager.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Quoted.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Feedback/SoundFeedback.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Core/InstanceSlot.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::SoundSystem::SoundManager, "Tessel.Modules.SoundSystem.SoundManager", 0)

namespace Tessel::Modules::SoundSystem {

SoundManager* SoundManager::Instance() { return Core::InstanceSlot<SoundManager>::Get(); }

void SoundManager::Describe(Engine::Fields& fields) {
  fields.Field("sfxSource", sfxSource);
  fields.Field("ambientSource", ambientSource);
  fields.Field("click", click);
  fields.Field("allSounds", allSounds, Engine::ListRule{.distinct = true, .noNull = true});
  fields.Field("ambientSettings", ambientSettings);
  fields.Field("sfxSoundSettings", sfxSoundSettings);
  fields.Field("volumeSettings", volumeSettings);
}

void SoundManager::Setup(Core::TesselManager&) {
  Core::InstanceSlot<SoundManager>::Set(this);
  // Registered under the interface as well, so callers that know only Core::ISounds reach the same
  // object.
  Core::InstanceSlot<Core::ISounds>::Set(this);
  for (const Engine::AssetRef<SoundData>& sound : allSounds) {
    if (!sound) continue;
    // emplace refuses a name that is already taken, which keeps the first sound and triggers the
    // warning.
    if (!_sounds.emplace(sound->SoundName(), sound.Get()).second)
      Engine::Debug::LogWarning("Two sounds are named " + Engine::Quoted(sound->SoundName()) + "; the first plays");
  }
  if (ambientSettings) ambientSettings->OnValueChanged.Add(this, &SoundManager::OnAmbientSettingsChanged);
  if (sfxSoundSettings) sfxSoundSettings->OnValueChanged.Add(this, &SoundManager::OnSfxSettingsChanged);
  if (volumeSettings) volumeSettings->OnValueChanged.Add(this, &SoundManager::OnVolumeSettingsChanged);
  _subscribed = true;
  // Feedback sequences name their sounds: they play through this service.
  Engine::SoundFeedback::SetHandler([](const Engine::SoundFeedback& feedback, bool) {
    // The service is looked up at each feedback instead of being captured, so the handler holds no
    // pointer to a particular manager.
    if (SoundManager* sounds = Instance()) sounds->TryPlay(feedback.soundName);
  });
  // Read before any setting is applied; read later, it would pick up an already scaled volume as
  // the source's own.
  if (sfxSource) _sfxVolume = sfxSource->Volume();
  if (ambientSource) {
    _ambientVolume = ambientSource->Volume();
    ambientSource->SetLoop(true);
    ambientSource->SetPlayOnEnable(true);
    ambientSource->Play();
  }
}

// The subscriptions report only later changes, so the values in force at the start are applied by
// hand.
void SoundManager::OnStart() {
  if (ambientSettings) OnAmbientSettingsChanged(ambientSettings->CurrentValue());
  if (sfxSoundSettings) OnSfxSettingsChanged(sfxSoundSettings->CurrentValue());
  if (volumeSettings) OnVolumeSettingsChanged(volumeSettings->CurrentValue());
}

void SoundManager::OnDisable() {
  // Without a subscription from Setup, or after an earlier disable, there is nothing to remove.
  if (!_subscribed) return;
  if (ambientSettings) ambientSettings->OnValueChanged.Remove(this, &SoundManager::OnAmbientSettingsChanged);
  if (sfxSoundSettings) sfxSoundSettings->OnValueChanged.Remove(this, &SoundManager::OnSfxSettingsChanged);
  if (volumeSettings) volumeSettings->OnValueChanged.Remove(this, &SoundManager::OnVolumeSettingsChanged);
  _subscribed = false;
}

void SoundManager::OnDestroy() {
  // Only the manager currently registered clears the handler; one that has been replaced leaves it
  // to its successor.
  if (Instance() == this) Engine::SoundFeedback::SetHandler({});
}

void SoundManager::TryPlay(const std::string& soundName) {
  // A frame that has started all its voices plays nothing more: the hits of
  // hundreds of balls end here, before the name is even looked up.
  if (sfxSource && !sfxSource->CanStartOneShot()) return;
  // A name that isn't registered is ignored without a message.
  const auto found = _sounds.find(soundName);
  if (found != _sounds.end()) PlaySound(found->second);
}

// Takes sounds that aren't in allSounds too, and ignores null, which is what Click passes when no
// click sound is assigned.
void SoundManager::PlaySound(SoundData* soundData) {
  if (soundData) soundData->PlayOneShot(sfxSource.Get());
}

void SoundManager::Click() { PlaySound(click.Get()); }

void SoundManager::OnAmbientSettingsChanged(bool value) {
  // The setting says whether the music is on, the source whether it is muted, hence the negation.
  if (ambientSource) ambientSource->SetMute(!value);
}

void SoundManager::OnSfxSettingsChanged(bool value) {
  if (sfxSource) sfxSource->SetMute(!value);
}

// Scales from the remembered volumes, never from the current ones, so repeated changes don't build
// up: with an own volume of 0.8, a setting of 0.5 gives 0.4 and a return to 1 gives 0.8 again.
void SoundManager::OnVolumeSettingsChanged(float value) {
  if (sfxSource) sfxSource->SetVolume(_sfxVolume * value);
  if (ambientSource) ambientSource->SetVolume(_ambientVolume * value);
}

}  // namespace Tessel::Modules::SoundSystem
