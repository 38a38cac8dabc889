#pragma once
// The sound service: plays the kit's effects by name on one effects source and
// keeps one looping music track running on the ambient source. Two saved
// bools mute the music and the effects (muted music keeps playing silently, so
// switching it on again resumes where it is); an optional saved volume scales
// both sources (our addition for the settings slider). Sound feedbacks
// (Engine::SoundFeedback) play their named sound through the service.
//
// Voices: the effects source keeps at most AudioSource::kMaxOneShots one-shots
// (the oldest gives way) and starts no more than that many in one frame; the
// extra requests of a burst are dropped, since their voices would be taken
// over again before a single sample of them is heard.
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/AudioSource.hpp"
#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Core/ISetup.hpp"
#include "Tessel/Core/ISounds.hpp"
#include "Tessel/Modules/SaveValueSystem/SaveValueBool.hpp"
#include "Tessel/Modules/SaveValueSystem/SaveValueFloat.hpp"
#include "Tessel/Modules/SoundSystem/SoundData.hpp"

namespace Tessel::Modules::SoundSystem {

class SoundManager : public Engine::Component, public Core::ISetup, public Core::ISounds {
 public:
  static SoundManager* Instance();

  Engine::Ref<Engine::AudioSource> sfxSource;
  Engine::Ref<Engine::AudioSource> ambientSource;
  Engine::AssetRef<SoundData> click;
  std::vector<Engine::AssetRef<SoundData>> allSounds;
  Engine::AssetRef<SaveValueSystem::SaveValueBool> ambientSettings;
  Engine::AssetRef<SaveValueSystem::SaveValueBool> sfxSoundSettings;
  Engine::AssetRef<SaveValueSystem::SaveValueFloat> volumeSettings;  // optional

  void Setup(Core::TesselManager& tessel) override;
  void TryPlay(const std::string& soundName) override;
  void PlaySound(SoundData* soundData);
  void Click();

  void OnAmbientSettingsChanged(bool value);
  void OnSfxSettingsChanged(bool value);
  void OnVolumeSettingsChanged(float value);

  void Describe(Engine::Fields& fields) override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::unordered_map<std::string, SoundData*> _sounds;
  float _sfxVolume = 1.0f;      // the sources' own volumes, before the volume setting
  float _ambientVolume = 1.0f;
  bool _subscribed = false;
};

}  // namespace Tessel::Modules::SoundSystem
