// The sound service on the null device: names, muting by the settings,
// random pitch, the music loop and a burst of plays in one frame.
#include "Tessel/Modules/SoundSystem/SoundManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "../Support/KitFixture.hpp"
#include "Engine/Audio/AudioSystem.hpp"
#include "Engine/Feedback/SoundFeedback.hpp"

namespace {
using Tessel::Modules::SaveValueSystem::SaveValueBool;
using Tessel::Modules::SaveValueSystem::SaveValueFloat;
using Tessel::Modules::SoundSystem::SoundData;
using Tessel::Modules::SoundSystem::SoundManager;

// Drives the sound service with generated sine tones, so that no sound files are needed. The
// fixture builds the service with one source for effects and one for music under the kit's
// inactive root, and hands it sounds and settings owned by the test. Each test adjusts those,
// calls Boot() to set the service up, and reads the result from the two sources. Time passes
// through host.Frames(), so playback positions and intervals are counted in frames.
std::unique_ptr<Engine::AudioClip> Tone(float seconds) {
  std::vector<float> samples(std::size_t(seconds * 44100.0f));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * float(i) / 44100.0f);
  return Engine::AudioClip::FromSamples(samples, 1, 44100);
}

// Takes the largest absolute sample of the last mix, so a negative swing counts as much as a
// positive one; an empty mix gives 0.
float Peak() {
  float peak = 0.0f;
  for (float s : Engine::AudioSystem::Current()->LastMix()) peak = std::max(peak, std::fabs(s));
  return peak;
}

class SoundManagerTest : public KitTest::KitFixture {
 protected:
  // Everything is wired while the root is still inactive, so the service finds its sources, sounds
  // and settings in place when Boot() sets it up. Both sources have play on enable switched off,
  // so a source heard playing was started by the service.
  SoundManagerTest() {
    Engine::GameObject& object = AddModuleObject("SoundManager");
    sounds = object.AddComponent<SoundManager>();
    sfx = host.Create("Effects", &object)->AddComponent<Engine::AudioSource>();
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
    // The initial value has to be there before Setup() runs, since the first test expects to find
    // 0.5 on the music source.
    volume.initValue = 0.5f;
    volume.Setup();
  }
  // The service lets go of the settings before they go (the runtime outlives this class's members).
  ~SoundManagerTest() override { sounds->SetEnabled(false); }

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
  host.Frames(30);
  // About 31 frames of 1/60 s have passed, some 0.52 s. The music clip lasts 2 s, so it has not
  // wrapped, and a restart on unmuting would show as a time close to 0.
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
  // The unknown name goes first, while nothing has been played yet, so a silent source shows that
  // it started nothing.
  sounds->TryPlay("Nothing");
  EXPECT_FALSE(sfx->IsPlaying());
  sounds->TryPlay("Win");
  EXPECT_TRUE(sfx->IsPlaying()) << "plays on the muted source, unheard";
  effectsOn.SetValue(true);
  // No frame runs after the change, so the setting itself has to reach the source at once.
  EXPECT_FALSE(sfx->Mute());
}

TEST_F(SoundManagerTest, RandomPitchIsKeptBySoundsWithoutIt) {
  Boot(false, false);
  win.pitchOffset = 0.25f;
  // Twenty draws make a pitch outside 1 - 0.25 to 1 + 0.25 likely to show up.
  for (int i = 0; i < 20; ++i) {
    sounds->TryPlay("Win");
    EXPECT_GE(sfx->Pitch(), 0.75f);
    EXPECT_LE(sfx->Pitch(), 1.25f);
    host.Frames(1);
  }
  const float drawn = sfx->Pitch();
  click.randomPitch = false;
  sounds->Click();
  // A sound without random pitch leaves the source's pitch alone instead of setting it back to 1,
  // so the last draw is still there.
  EXPECT_EQ(sfx->Pitch(), drawn);
  win.pitchOffset = 0.0f;
  sounds->TryPlay("Win");
  EXPECT_EQ(sfx->Pitch(), 1.0f);
  win.isActive = false;
  // 2.0 lies outside anything the earlier plays could set, so any write to the pitch by the
  // inactive sound would be noticed.
  sfx->SetPitch(2.0f);
  sounds->TryPlay("Win");
  EXPECT_EQ(sfx->Pitch(), 2.0f) << "an inactive sound does nothing at all";
}

TEST_F(SoundManagerTest, ABurstStartsNoMoreVoicesThanTheSourceKeeps) {
  Boot(false, false);
  host.Frames(1);
  // All 200 requests fall in the same frame, far enough to use up what the source will start in
  // one.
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
  const auto starts = [&] {
    // Stopping first makes IsPlaying() answer for this request alone. The clip lasts 0.2 s, twice
    // the interval, so an earlier start would otherwise still be sounding.
    sfx->Stop();
    sounds->TryPlay("Win");
    return sfx->IsPlaying();
  };
  EXPECT_TRUE(starts());
  EXPECT_FALSE(starts()) << "asked again at once";
  // Five frames are about 0.083 s, still short of 0.1 s; the sixth completes the interval. It also
  // shows that a refused request does not start the interval anew.
  host.Frames(5);
  EXPECT_FALSE(starts());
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
  feedback->soundName = "Win";
  // The component is given nothing but the name, yet the sound has to come out of the service's
  // own effects source.
  feedback->Perform(false);
  EXPECT_TRUE(sfx->IsPlaying());
}

}  // namespace
