/*
 * Wraps one OpenAL source whose id stays 0 when none could be generated; the other methods test
 * the id first, so such a voice does nothing and reports that it is not playing.
 */
#include "Engine/Audio/AudioVoice.hpp"

#include <AL/al.h>

namespace Engine {

AudioVoice::AudioVoice() {
  // Clears an error left by an earlier call, which the check below would take for a failure of
  // alGenSources.
  alGetError();
  ALuint id = 0;
  alGenSources(1, &id);
  if (alGetError() != AL_NO_ERROR) return;
  _id = id;
  alSourcei(_id, AL_SOURCE_RELATIVE, AL_TRUE);  // at the listener: game sounds are not placed in space
}

AudioVoice::~AudioVoice() {
  if (!_id) return;
  alSourceStop(_id);
  alDeleteSources(1, &_id);
}

void AudioVoice::Start(unsigned buffer, bool loop) {
  if (!_id) return;
  // OpenAL rejects a new buffer on a source that is playing or paused, so it is stopped first.
  alSourceStop(_id);
  alSourcei(_id, AL_BUFFER, ALint(buffer));
  alSourcei(_id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcePlay(_id);
}

void AudioVoice::Stop() {
  if (_id) alSourceStop(_id);
}

void AudioVoice::SetGain(float gain) {
  if (_id) alSourcef(_id, AL_GAIN, gain);
}

void AudioVoice::SetPitch(float pitch) {
  if (_id) alSourcef(_id, AL_PITCH, pitch);
}

void AudioVoice::SetLoop(bool loop) {
  if (_id) alSourcei(_id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool AudioVoice::IsPlaying() const {
  if (!_id) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(_id, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

float AudioVoice::Offset() const {
  if (!_id) return 0.0f;
  ALfloat seconds = 0.0f;
  alGetSourcef(_id, AL_SEC_OFFSET, &seconds);
  return seconds;
}

}  // namespace Engine
