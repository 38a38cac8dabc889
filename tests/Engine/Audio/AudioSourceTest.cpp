// What would be heard, checked on the null device: the runtime renders each
// frame's mix (1/60 s, 735 stereo frames at 44100 Hz) into memory.
#include "Engine/Audio/AudioSource.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/Audio/AudioClip.hpp"
#include "Engine/Audio/AudioSystem.hpp"
#include "HeardMix.hpp"
#include "TestHost.hpp"

namespace {
using Engine::AudioClip;
using Engine::AudioSource;
using Engine::Testing::TestHost;

// Length of one rendered frame in seconds, 735 / 44100, so expected playback times can be written
// as a number of frames.
constexpr float kFrame = 1.0f / 60.0f;

// Builds a mono 440 Hz sine that starts at phase zero. The lengths used here hold whole cycles: 2
// s is 88200 samples or 880 cycles, and 0.1 s is 4410 samples, 44 cycles or exactly six frames. A
// looped clip therefore joins end to start without a jump.
std::unique_ptr<AudioClip> Tone(float seconds, float amplitude = 0.5f, int rate = 44100) {
  std::vector<float> samples(std::size_t(seconds * float(rate)));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * float(i) / float(rate));
  return AudioClip::FromSamples(samples, 1, rate);
}

// Largest absolute sample over both interleaved channels; an empty mix gives 0.
float Peak(std::span<const float> mix) {
  float peak = 0.0f;
  for (float s : mix) peak = std::max(peak, std::fabs(s));
  return peak;
}

// Holds the runtime and two tones: music is long enough to outlast the tests that measure it, blip
// short enough to end within them. Sources receive raw pointers, so the fixture keeps the
// ownership of both clips.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSource& MakeSource(const char* name = "Speaker") { return *host.Create(name)->AddComponent<AudioSource>(); }
  // Sees the latest frame only, so a test must step the host before asking. One frame spans over
  // seven cycles of 440 Hz and so contains a full crest, which makes peaks of different frames
  // comparable.
  float LastPeak() { return Peak(Engine::AudioSystem::Current()->LastMix()); }
  // A sine crosses zero twice per cycle, so the count measures the pitch heard: 440 Hz over 20
  // frames, a third of a second, gives about 293.
  int CrossingsOver(int frames) { return Engine::Testing::ZeroCrossings(Engine::Testing::MixOver(host, frames)); }

  TestHost host;
  std::unique_ptr<AudioClip> music = Tone(2.0f);
  std::unique_ptr<AudioClip> blip = Tone(0.1f);
};

TEST_F(AudioSourceTest, TheNullDeviceRendersEveryFrameAndSaysSoOnce) {
  Engine::AudioSystem* audio = Engine::AudioSystem::Current();
  ASSERT_NE(audio, nullptr);
  EXPECT_TRUE(audio->IsNullDevice());
  host.Frames(2);
  EXPECT_EQ(audio->LastMix().size(), 735u * 2u);
  EXPECT_EQ(LastPeak(), 0.0f);
  // Each comparison adds 0 or 1, so the sum counts matching entries and a message repeated per
  // frame would show as 2.
  int lines = 0;
  for (const auto& entry : host.log().Entries())
    lines += entry.level == Engine::LogLevel::Info && entry.message.find("null device") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(AudioSourceTest, AOneShotIsHeardOnTopOfTheTrackAndEnds) {
  AudioSource& source = MakeSource();
  source.SetClip(music.get());
  source.SetLoop(true);
  source.Play();
  // Six frames are 44 whole cycles, so the one-shot below starts in phase with the track and their
  // crests add up instead of cancelling.
  host.Frames(6);
  const float trackOnly = LastPeak();
  const float before = source.PlaybackTime();
  source.PlayOneShot(blip.get());
  host.Frames(1);
  EXPECT_GT(LastPeak(), trackOnly * 1.2f) << "the one-shot adds to the track";
  EXPECT_NEAR(source.PlaybackTime(), before + kFrame, 1e-3) << "the track plays on, not restarted";

  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  source.PlayOneShot(blip.get());  // on a silent source
  // IsPlaying covers one-shots as well as the track, which has been stopped here.
  EXPECT_TRUE(source.IsPlaying());
  host.Frames(1);
  EXPECT_GT(LastPeak(), 0.1f);
  host.Frames(6);  // 0.1 s has passed
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(LastPeak(), 0.0f);
}

TEST_F(AudioSourceTest, AMutedSourceIsSilentWhileItsTrackAdvances) {
  AudioSource& source = MakeSource();
  source.SetClip(music.get());
  source.SetMute(true);
  source.Play();
  float loudest = 0.0f;
  // The peak is taken after every frame, because a single loud frame in the middle would be gone
  // from the last mix by the end.
  for (int frame = 0; frame < 30; ++frame) {
    host.Frames(1);
    loudest = std::max(loudest, LastPeak());
  }
  source.PlayOneShot(blip.get());  // a muted one-shot is not heard either
  host.Frames(1);
  loudest = std::max(loudest, LastPeak());
  EXPECT_EQ(loudest, 0.0f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.PlaybackTime(), 31 * kFrame, 1e-3);

  source.SetMute(false);  // resumes where the track is
  host.Frames(1);
  EXPECT_GT(LastPeak(), 0.1f);
  EXPECT_NEAR(source.PlaybackTime(), 32 * kFrame, 1e-3);
}

TEST_F(AudioSourceTest, PitchChangesThePlaybackSpeed) {
  for (float pitch : {1.25f, 0.5f, 2.0f}) {
    SCOPED_TRACE(pitch);
    AudioSource& normal = MakeSource("Normal");
    AudioSource& shifted = MakeSource("Shifted");
    normal.SetClip(music.get());
    shifted.SetClip(music.get());
    shifted.SetPitch(pitch);
    normal.Play();
    shifted.Play();
    host.Frames(30);
    // After 0.5 s the fastest source, at pitch 2, stands at 1 s of the 2 s clip, so no track has
    // ended and the ratio of the times is the pitch.
    EXPECT_NEAR(normal.PlaybackTime(), 0.5f, 1e-3);
    EXPECT_NEAR(shifted.PlaybackTime() / normal.PlaybackTime(), pitch, 0.01f);
    host.runtime().Destroy(normal.GameObject());
    host.runtime().Destroy(shifted.GameObject());
    host.Frames(1);
  }
}

TEST_F(AudioSourceTest, PitchRaisesTheToneThatIsHeard) {
  AudioSource& source = MakeSource();
  source.SetClip(music.get());
  source.SetLoop(true);
  source.Play();
  host.Frames(1);
  const int normal = CrossingsOver(20);
  EXPECT_NEAR(normal, 2 * 440 / 3, 3) << "a 440 Hz tone for a third of a second";
  source.SetPitch(1.25f);  // while it plays
  // Steps past the change first, so that the 20 counted frames all play at the new pitch; about
  // 367 crossings are then expected against 293.
  host.Frames(1);
  const int raised = CrossingsOver(20);
  EXPECT_NEAR(double(raised) / double(normal), 1.25, 0.02);
}

TEST_F(AudioSourceTest, AOneShotKeepsItsOwnPitchFactor) {
  AudioSource& source = MakeSource();
  const auto silence = AudioClip::FromSamples(std::vector<float>(44100, 0.0f), 1, 44100);
  const double normal = 2 * 440 / 3;  // crossings of 440 Hz over 20 frames
  source.PlayOneShot(music.get(), 1.0f, 1.25f);
  host.Frames(1);
  EXPECT_NEAR(CrossingsOver(20) / normal, 1.25, 0.02);
  // The second voice is silent, so it adds no crossings and the count still measures the first
  // voice alone.
  source.PlayOneShot(silence.get(), 1.0f, 0.5f);  // a later voice at another pitch
  host.Frames(1);
  EXPECT_NEAR(CrossingsOver(20) / normal, 1.25, 0.02) << "the first voice is not re-pitched";
  // The factors multiply: 1.25 * 0.8 = 1, which brings the voice back to 440 Hz. Pitch() reports
  // the source's own 0.8 without the one-shot's factor.
  source.SetPitch(0.8f);  // the source's pitch still scales every voice
  host.Frames(1);
  EXPECT_NEAR(CrossingsOver(20) / normal, 1.0, 0.02);
  EXPECT_EQ(source.Pitch(), 0.8f);
}

TEST_F(AudioSourceTest, VolumeScalesWhatIsHeard) {
  AudioSource& source = MakeSource();
  source.SetClip(music.get());
  source.SetLoop(true);
  source.Play();
  host.Frames(3);
  const float full = LastPeak();
  // Stops the test before the division below if nothing was heard.
  ASSERT_GT(full, 0.1f);
  source.SetVolume(0.5f);
  host.Frames(2);  // past the gain's short ramp
  EXPECT_NEAR(LastPeak() / full, 0.5f, 0.02f);
  source.SetVolume(3.0f);
  EXPECT_EQ(source.Volume(), 1.0f);
}

TEST_F(AudioSourceTest, EnablingPlaysWhenAskedAndDisablingStops) {
  Engine::GameObject* object = host.Create("Ambient");
  // The object is inactive while its components are set up, so clip and play-on-enable are in
  // place before the first enable. The ambient source leaves that flag alone and so shows that it
  // is on by default.
  object->SetActive(false);
  auto* ambient = object->AddComponent<AudioSource>();
  ambient->SetClip(music.get());
  auto* quiet = object->AddComponent<AudioSource>();
  quiet->SetClip(music.get());
  quiet->SetPlayOnEnable(false);
  EXPECT_FALSE(ambient->IsPlaying());

  object->SetActive(true);
  EXPECT_TRUE(ambient->IsPlaying());
  EXPECT_FALSE(quiet->IsPlaying());
  host.Frames(3);
  EXPECT_GT(LastPeak(), 0.1f);

  object->SetActive(false);
  EXPECT_FALSE(ambient->IsPlaying());
  host.Frames(1);
  EXPECT_EQ(LastPeak(), 0.0f);
}

TEST_F(AudioSourceTest, ATrackWithoutLoopEndsAndALoopingOneWrapsAround) {
  AudioSource& once = MakeSource("Once");
  AudioSource& looping = MakeSource("Looping");
  once.SetClip(blip.get());
  looping.SetClip(blip.get());
  looping.SetLoop(true);
  once.Play();
  looping.Play();
  // The looping track has wrapped once and stands at 0.15 - 0.1 = 0.05 s, while the ended one
  // reports time 0.
  host.Frames(9);  // 0.15 s of a 0.1 s clip
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_EQ(once.PlaybackTime(), 0.0f);
  EXPECT_TRUE(looping.IsPlaying());
  EXPECT_NEAR(looping.PlaybackTime(), 0.05f, 2e-3);
}

TEST_F(AudioSourceTest, PlayingNothingIsQuiet) {
  AudioSource& source = MakeSource();
  source.Play();  // no clip
  source.PlayOneShot(nullptr);
  auto empty = AudioClip::FromSamples({}, 1, 44100);
  source.PlayOneShot(empty.get());
  EXPECT_FALSE(source.IsPlaying());
  host.Frames(1);
  EXPECT_EQ(LastPeak(), 0.0f);
}

}  // namespace

namespace {
TEST_F(AudioSourceTest, AFrameStartsAtMostTheVoicesASourceKeeps) {
  AudioSource& source = MakeSource();
  source.PlayOneShot(blip.get());
  host.Frames(1);
  const float one = LastPeak();
  // Together with the voice of the last frame this fills the source. One more start is still
  // possible because it may take over that older voice; after it, all kMaxOneShots voices belong
  // to this frame and none may be replaced until the next one.
  for (int i = 0; i < AudioSource::kMaxOneShots - 1; ++i) source.PlayOneShot(blip.get());
  EXPECT_TRUE(source.CanStartOneShot()) << "the one of the last frame does not count";
  source.PlayOneShot(blip.get());
  EXPECT_FALSE(source.CanStartOneShot());
  source.PlayOneShot(blip.get());  // dropped: it would take over a voice started this frame
  host.Frames(1);
  EXPECT_TRUE(source.CanStartOneShot());
  EXPECT_GT(LastPeak(), one * 1.5f) << "the voices started in one frame sound together";
}
}  // namespace
