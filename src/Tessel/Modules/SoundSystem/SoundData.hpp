#pragma once
// A sound effect: its clip, a volume factor and an optional random pitch
// around 1 for each play, so many hits do not drone.
#include <string>

#include "Engine/Audio/AudioClip.hpp"
#include "Engine/Data/Asset.hpp"

namespace Engine {
class AudioSource;
}

namespace Tessel::Modules::SoundSystem {

class SoundData : public Engine::Asset {
 public:
  std::string soundName = "Name";
  Engine::AssetRef<Engine::AudioClip> clip;
  float volume = 1.0f;
  float pitchOffset = 0.25f;
  bool randomPitch = true;
  bool isActive = true;

  const std::string& SoundName() const { return soundName; }

  // Plays on the sound service's effects source.
  void Play();
  // Plays once on `source`, on top of what it plays. With randomPitch the
  // source's pitch becomes 1 + r, r in [-pitchOffset, pitchOffset]; without
  // it the pitch stays what the source had. Inactive, clipless or sourceless: nothing.
  void PlayOneShot(Engine::AudioSource* source);

  void Describe(Engine::Fields& fields) override;
  void OnLoaded() override;
  std::optional<Engine::AssetIdentity> Identity() const override { return Engine::AssetIdentity{"soundName", soundName}; }
};

}  // namespace Tessel::Modules::SoundSystem
