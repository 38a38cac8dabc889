#pragma once
// One OpenAL source (RAII), internal to AudioSource. Needs the audio device's
// context to be current for its whole life.
namespace Engine {

class AudioVoice {
 public:
  AudioVoice();
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  bool IsValid() const { return _id != 0; }
  // Plays the buffer from its start.
  void Start(unsigned buffer, bool loop);
  void Stop();
  void SetGain(float gain);
  void SetPitch(float pitch);
  void SetLoop(bool loop);
  bool IsPlaying() const;
  float Offset() const;  // seconds into the buffer

  float volumeScale = 1.0f;  // a one-shot's own factor on the source's volume
  float pitchScale = 1.0f;   // and on the source's pitch

 private:
  unsigned _id = 0;
};

}  // namespace Engine
