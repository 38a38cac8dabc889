// The sound service on the null device: names, muting by the settings,
// random pitch, the music loop and a burst of plays in one frame.
// Pitches are checked by ear, as it were: from the tone in the mix.
#include "Tessel/Modules/SoundSystem/SoundManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "../Support/KitFixture.hpp"
#include "Engine/Audio/AudioSystem.hpp"
#include "Engine/Feedback/SoundFeedback.hpp"
#include "HeardMix.hpp"

namespace {
using Tessel::Modules::SaveValueSystem::SaveValueBool;
using Tessel::Modules::SaveValueSystem::SaveValueFloat;
using Tessel::Modules::SoundSystem::SoundData;
using Tessel::Modules::SoundSystem::SoundManager;

// Makes a mono 440 Hz sine at half amplitude. The length is cut to whole samples: 0.2 s gives 8820
// of them, 2 s gives 88200.
std::unique_ptr<Engine::AudioClip> Tone(float seconds) {
  std::vector<float> samples(std::size_t(seconds * 44100.0f));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * float(i) / 44100.0f);
  return Engine::AudioClip::FromSamples(samples, 1, 44100);
}

// Returns the largest absolute sample of the latest mix, so a silent or empty mix gives 0.
float Peak() {
  float peak = 0.0f;
  for (float s : Engine::AudioSystem::Current()->LastMix()) peak = std::max(peak, std::fabs(s));
  return peak;
}

class SoundManagerTest : public KitTest::KitFixture {
 protected:
  // Wires the service by hand below the inactive root, so it is not set up until a test calls
  // Boot. The settings are set up here first, and a test may still change them or the sounds
  // before booting.
  SoundManagerTest() {
    Engine::GameObject& object = AddModuleObject("SoundManager");
    sounds = object.AddComponent<SoundManager>();
    sfx = host.Create("Effects", &object)->AddComponent<Engine::AudioSource>();
    // Neither source may start by itself when the root becomes active, so whatever is heard was
    // started by the service.
    sfx->SetPlayOnEnable(false);
    music = host.Create("Music", &object)->AddComponent<Engine::AudioSource>();
    music->SetClip(musicClip.get());
    music->SetPlayOnEnable(false);
    sounds->sfxSource = sfx;
    sounds->ambientSource = music;
    for (SoundData* s : {&win, &click}) s->clip = clip.get();
    win.soundName = "Win";
    click.soundName = "Click";
    sounds->click = &click;
    sounds->allSounds = {&win, &click};
    sounds->ambientSettings = &musicOn;
    sounds->sfxSoundSettings = &effectsOn;
    sounds->volumeSettings = &volume;
    for (auto* setting : {&musicOn, &effectsOn}) setting->Setup();
    // The initial value goes in before Setup, and the music test later expects the source at this
    // 0.5.
    volume.initValue = 0.5f;
    volume.Setup();
  }
  // The service lets go of the settings before they go (the runtime outlives this class's members).
  ~SoundManagerTest() override { sounds->SetEnabled(false); }

  // The tone heard over the next `frames` frames, in Hz, from the mix's sign changes.
  float HeardHz(int frames) {
    // A sine crosses zero twice per cycle and a frame is 1/60 s. Over 12 frames 440 Hz gives 176
    // crossings: 176 / 2 * 60 / 12 = 440. One crossing more or less shifts the result by 2.5 Hz
    // over 12 frames and by 5 Hz over 6, which is why shorter listening needs a wider tolerance.
    const int crossings = Engine::Testing::ZeroCrossings(Engine::Testing::MixOver(host, frames));
    return float(crossings) / 2.0f * 60.0f / float(frames);
  }

  // The sounds and the music source get plain pointers to these clips, so the fixture has to keep
  // them for the whole test.
  std::unique_ptr<Engine::AudioClip> clip = Tone(0.2f), musicClip = Tone(2.0f);
  SoundData win, click;
  SaveValueBool musicOn, effectsOn;
  SaveValueFloat volume;
  SoundManager* sounds = nullptr;
  Engine::AudioSource* sfx = nullptr;
  Engine::AudioSource* music = nullptr;
};

TEST_F(SoundManagerTest, MusicLoopsFromSetUpAndMutingLetsItRunOn) {
  Boot(false, false);
  EXPECT_EQ(SoundManager::Instance(), sounds);
  EXPECT_TRUE(music->Loop());
  EXPECT_TRUE(music->IsPlaying());
  host.Frames(1);
  EXPECT_FLOAT_EQ(music->Volume(), 0.5f) << "the volume setting scales the source";
  musicOn.SetValue(false);
  EXPECT_TRUE(music->Mute());
  // Thirty frames are half a second, so a position past 0.45 s shows that the muted music kept
  // running. The whole test stays far below the clip's 2 s, so the loop can't wrap and upset the
  // later comparison.
  host.Frames(30);
  const float where = music->PlaybackTime();
  EXPECT_GT(where, 0.45f);
  musicOn.SetValue(true);
  host.Frames(1);
  EXPECT_GE(music->PlaybackTime(), where) << "resumes where it is, not from the start";
}

TEST_F(SoundManagerTest, EffectsFollowTheirSettingAndUnknownNamesPlayNothing) {
  effectsOn.SetValue(false);
  Boot(false, false);
  host.Frames(1);  // the first frame applies the settings
  EXPECT_TRUE(sfx->Mute());
  // The unknown name goes first, while the source is idle; after "Win" has started, IsPlaying
  // could no longer tell the two apart.
  sounds->TryPlay("Nothing");
  EXPECT_FALSE(sfx->IsPlaying());
  sounds->TryPlay("Win");
  EXPECT_TRUE(sfx->IsPlaying()) << "plays on the muted source, unheard";
  // Unlike the setting made before Boot, this change must reach the source without another frame.
  effectsOn.SetValue(true);
  EXPECT_FALSE(sfx->Mute());
}

TEST_F(SoundManagerTest, EachSoundKeepsThePitchItStartedWith) {
  musicOn.SetValue(false);  // the effects alone are heard
  Boot(false, false);
  host.Frames(1);
  // Long enough for all the listening below: 1 + 12 + 10 * 6 = 73 frames, about 1.2 s of the
  // clip's 2 s.
  const auto jingle = Tone(2.0f);
  const auto silence = Engine::AudioClip::FromSamples(std::vector<float>(44100, 0.0f), 1, 44100);
  win.clip = jingle.get();
  win.randomPitch = false;
  click.clip = silence.get();  // heard as nothing, so the mix is the jingle alone
  click.pitchOffset = 0.5f;
  for (int i = 0; i < 10; ++i) sounds->Click();  // random pitches drawn before the jingle
  sounds->TryPlay("Win");
  host.Frames(1);
  EXPECT_NEAR(HeardHz(12), 440.0f, 6.0f) << "a sound without random pitch plays at 1";
  for (int i = 0; i < 10; ++i) {
    sounds->Click();  // each start draws a new pitch for the click alone
    EXPECT_NEAR(HeardHz(6), 440.0f, 11.0f) << "the jingle is not re-pitched, play " << i;
  }
  EXPECT_EQ(sfx->Pitch(), 1.0f) << "the source's own pitch is left alone";
}

TEST_F(SoundManagerTest, RandomPitchStaysWithinItsOffset) {
  musicOn.SetValue(false);
  Boot(false, false);
  host.Frames(1);
  const auto tone = Tone(2.0f);
  win.clip = tone.get();
  // Stops the source before each take, since overlapping voices of different pitch would spoil the
  // crossing count. One frame passes before the listening starts.
  const auto playAlone = [&] {
    sfx->Stop();
    sounds->TryPlay("Win");
    host.Frames(1);
    return HeardHz(12);
  };
  // Both start values lie outside what can be heard, so the first take replaces them.
  float lowest = 1e9f, highest = 0.0f;
  for (int i = 0; i < 12; ++i) {
    const float hz = playAlone();
    lowest = std::min(lowest, hz);
    highest = std::max(highest, hz);
  }
  // The offset is left as it was initialised, and the bounds stand for a pitch of 1 plus or minus
  // 0.25: 330 to 550 Hz, with 6 Hz either way for counting.
  EXPECT_GE(lowest, 0.75f * 440.0f - 6.0f);
  EXPECT_LE(highest, 1.25f * 440.0f + 6.0f);
  EXPECT_GT(highest - lowest, 20.0f) << "the pitch does vary";
  win.pitchOffset = 0.0f;
  EXPECT_NEAR(playAlone(), 440.0f, 6.0f);
  win.isActive = false;
  // Without this stop, the voice left by playAlone would still count as playing and hide whether
  // the inactive sound started.
  sfx->Stop();
  sounds->TryPlay("Win");
  EXPECT_FALSE(sfx->IsPlaying()) << "an inactive sound does nothing at all";
}

TEST_F(SoundManagerTest, ABurstStartsNoMoreVoicesThanTheSourceKeeps) {
  Boot(false, false);
  host.Frames(1);
  // No frame runs during the loop, so all 200 requests fall into one frame and use up what the
  // source may start in it.
  for (int i = 0; i < 200; ++i) sounds->TryPlay("Win");
  EXPECT_FALSE(sfx->CanStartOneShot());
  host.Frames(1);
  const float burst = Peak();
  EXPECT_GT(burst, 0.0f);
  EXPECT_TRUE(sfx->CanStartOneShot()) << "the next frame may start voices again";
  sounds->TryPlay("Win");
  EXPECT_TRUE(sfx->IsPlaying());
}

TEST_F(SoundManagerTest, ASoundWithAMinimumIntervalStartsAtMostOnceInIt) {
  Boot(false, false);
  host.Frames(1);
  win.minInterval = 0.1f;  // six frames of 1/60 s
  // Stopping first makes IsPlaying answer for this request alone. Stopping does not clear the
  // interval, as the second call, refused at once, shows.
  const auto starts = [&] {
    sfx->Stop();
    sounds->TryPlay("Win");
    return sfx->IsPlaying();
  };
  EXPECT_TRUE(starts());
  EXPECT_FALSE(starts()) << "asked again at once";
  host.Frames(5);
  EXPECT_FALSE(starts());
  // The sixth frame completes 0.1 s since the first start. The refused requests in between did not
  // restart the interval; otherwise the one made a frame ago would block this start.
  host.Frames(1);
  EXPECT_TRUE(starts());
  EXPECT_FALSE(starts());
  sounds->Click();
  EXPECT_TRUE(sfx->IsPlaying()) << "other sounds are not held back";
}

TEST_F(SoundManagerTest, SoundFeedbacksPlayByName) {
  Boot(false, false);
  host.Frames(1);
  Engine::GameObject* object = host.Create("Feedback");
  auto* feedback = object->AddComponent<Engine::SoundFeedback>();
  // The feedback gets only a name and no link to the service, yet the sound must come out of the
  // service's own effects source.
  feedback->soundName = "Win";
  feedback->Perform(false);
  EXPECT_TRUE(sfx->IsPlaying());
}

}  // namespace
