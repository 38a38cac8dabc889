#pragma once
// Plays audio clips: one track (the designer's clip, optionally looping) and
// any number of one-shots on top of it.
//
// Volume, pitch and mute apply to the track and to every one-shot, at once.
// A one-shot may carry its own pitch factor on top of the source's pitch: it
// keeps that factor for its whole play, whatever later one-shots ask for.
// Muting silences without stopping: the track keeps advancing and unmuting
// resumes it where it has got to. Disabling the component or its object stops
// everything; enabling it plays the clip when playOnEnable is set.
// With no audio system running the source does nothing.
#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.hpp"
#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Component.hpp"

namespace Engine {

class AudioVoice;

class AudioSource : public Component {
 public:
  // Beyond this a new one-shot takes the oldest one's place. A frame starts no
  // more than this many: later ones would only take over voices started in the
  // same frame, before any of them is heard, so they are dropped.
  static constexpr int kMaxOneShots = 16;

  AudioSource();
  ~AudioSource() override;

  void Describe(Fields& fields) override;

  AssetRef<AudioClip> Clip() const { return clip; }
  void SetClip(AssetRef<AudioClip> value) { clip = value; }  // heard from the next Play
  float Volume() const { return volume; }
  void SetVolume(float value);  // clamped to [0, 1]
  float Pitch() const { return pitch; }
  void SetPitch(float value);  // playback speed factor, kept above 0
  bool Mute() const { return mute; }
  void SetMute(bool value);
  bool Loop() const { return loop; }
  void SetLoop(bool value);
  bool PlayOnEnable() const { return playOnEnable; }
  void SetPlayOnEnable(bool value) { playOnEnable = value; }

  // Plays the clip from its start (restarting it if it plays).
  void Play();
  // Stops the track and every one-shot.
  void Stop();
  // Plays the clip once on top of whatever plays, at volume * volumeScale and
  // pitch * pitchScale.
  void PlayOneShot(AssetRef<AudioClip> oneShot, float volumeScale = 1.0f, float pitchScale = 1.0f);
  // False once this frame has started kMaxOneShots one-shots.
  bool CanStartOneShot() const;
  // The track or a one-shot is playing (muted ones count).
  bool IsPlaying() const;
  // Seconds into the track's clip; 0 when it does not play.
  float PlaybackTime() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyGain(AudioVoice& voice) const;
  void ApplyPitch(AudioVoice& voice) const;
  AudioVoice* FreeOneShotVoice();

  // Designer fields.
  AssetRef<AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool mute = false;
  bool loop = false;
  bool playOnEnable = true;

  std::unique_ptr<AudioVoice> _track;
  std::vector<std::unique_ptr<AudioVoice>> _oneShots;  // oldest first
  long long _oneShotFrame = -1;  // the frame of the last one-shot start
  int _oneShotsInFrame = 0;      // starts in that frame
};

}  // namespace Engine
