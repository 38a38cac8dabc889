#pragma once
// A sound effect: its clip, a volume factor and an optional random pitch
// around 1 for each play, so many hits do not drone. A sound with a
// minInterval starts at most once in that many real seconds: hundreds of balls
// hitting walls read as a patter instead of each hit cutting off the last.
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
  float minInterval = 0.0f;  // real seconds; 0: every play starts

  const std::string& SoundName() const { return soundName; }

  // Plays on the sound service's effects source.
  void Play();
  // Plays once on `source`, on top of what it plays. With randomPitch this
  // play's pitch is 1 + r, r in [-pitchOffset, pitchOffset]; without it, 1.
  // The pitch belongs to this play alone: the source's pitch and the voices
  // already playing are left as they are. Inactive, clipless or sourceless,
  // or asked again within minInterval of its last start: nothing.
  void PlayOneShot(Engine::AudioSource* source);

  void Describe(Engine::Fields& fields) override;
  void OnLoaded() override;

 private:
  bool TooSoon(double now) const;

  // Real time of the last start. A later run's clock starts again from 0, so
  // only a start that lies behind now holds the next one back.
  double _lastStart = -1.0;
};

}  // namespace Tessel::Modules::SoundSystem
