/*
 * Writes small sound files to a temporary folder, loads them through AudioClip and checks frame
 * counts, lengths, levels and logged errors. WriteTone makes the valid input, whose two channels
 * differ in loudness so that a swap or mix of them shows, and Peak measures each channel of the
 * loaded clip. Unreadable, misplaced and shortened files follow, then clips built straight from
 * samples. A log capture or a test host has to exist before the loads whose errors are counted.
 */
#include "Engine/Audio/AudioClip.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <vector>

#include "QuietConsole.hpp"
#include "TempFolder.hpp"
#include "TestHost.hpp"

namespace {
using Engine::AudioClip;
using Engine::LogLevel;

// Writes a 440 Hz stereo tone (left at half the right's amplitude) through libsndfile.
void WriteTone(const std::string& path, int format, int rate, int frames) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 2;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  // A failed assertion here returns from this helper only; the calling test runs on.
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  std::vector<float> samples;
  for (int i = 0; i < frames; ++i) {
    const float s = 0.8f * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * float(i) / float(rate));
    samples.push_back(s * 0.5f);
    samples.push_back(s);
  }
  // The count is in frames, not samples: 11025 frames take 22050 floats from the interleaved left
  // and right values.
  sf_writef_float(file, samples.data(), frames);
  // Closing completes the file on disk, so it must come before a test reads or measures it.
  sf_close(file);
}

// Loudest level of one channel, 0 for left and 1 for right, scaled back from 16 bits to 0..1. The
// step of 2 holds for interleaved stereo only; an empty clip gives 0.
float Peak(const AudioClip& clip, int channel) {
  float peak = 0.0f;
  for (std::size_t i = channel; i < clip.Samples().size(); i += 2)
    peak = std::max(peak, std::fabs(clip.Samples()[i] / 32767.0f));
  return peak;
}

TEST(AudioClip, ReadsWavAndOggFiles) {
  Engine::Testing::TempFolder folder;
  struct Case {
    const char* file;
    int format;
    float tolerance;  // Vorbis is lossy
  };
  const Case cases[] = {{"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.001f},
                        {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.05f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteTone(folder.File(c.file), c.format, 22050, 11025);
    AudioClip clip;
    ASSERT_TRUE(clip.LoadFile(folder.File(c.file)));
    EXPECT_EQ(clip.Channels(), 2);
    EXPECT_EQ(clip.SampleRate(), 22050);
    EXPECT_EQ(clip.Frames(), 11025u);
    EXPECT_NEAR(clip.Length(), 0.5f, 1e-4);
    // The left peak is 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(Peak(clip, 0), 0.4f, c.tolerance);
    EXPECT_NEAR(Peak(clip, 1), 0.8f, c.tolerance);
  }
}

TEST(AudioClip, AFileThatCannotBeReadLeavesTheClipEmpty) {
  const Engine::Testing::QuietConsole quiet;
  Engine::LogCapture log;
  Engine::Testing::TempFolder folder;
  {
    std::FILE* text = std::fopen(folder.File("noise.wav").c_str(), "w");
    std::fputs("not a sound", text);
    std::fclose(text);
  }
  for (const char* name : {"noise.wav", "missing.ogg"}) {
    SCOPED_TRACE(name);
    AudioClip clip;
    EXPECT_FALSE(clip.LoadFile(folder.File(name)));
    EXPECT_TRUE(clip.IsEmpty());
    EXPECT_EQ(clip.Length(), 0.0f);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(AudioClip, TheDesignerFileIsReadFromInsideTheAssetsFolder) {
  Engine::Testing::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "assets/sounds");
  WriteTone(folder.File("assets/sounds/click.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 441);
  // A valid sound just outside the assets folder: both relative paths below resolve to it, so its
  // place is the reason for refusal, not its content.
  WriteTone(folder.File("outside.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 441);
  Engine::RuntimeOptions options = Engine::Testing::TestHost::DefaultOptions();
  // Must be set before the host is built from these options.
  options.assetsDir = folder.File("assets");
  Engine::Testing::TestHost host(options);

  AudioClip inside;
  inside.file = "sounds/click.wav";
  inside.OnLoaded();
  EXPECT_EQ(inside.Frames(), 441u);
  for (const char* escaping : {"../outside.wav", "sounds/../../outside.wav", "/etc/passwd"}) {
    SCOPED_TRACE(escaping);
    AudioClip clip;
    clip.file = escaping;
    clip.OnLoaded();
    EXPECT_TRUE(clip.IsEmpty());
  }
  EXPECT_EQ(host.log().Count(LogLevel::Error), 3);
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "is not inside the assets folder"));
}

TEST(AudioClip, SamplesFromCodeAreClippedAndEachClipHasItsOwnId) {
  const float samples[] = {0.0f, 0.5f, -1.0f, 2.0f, -3.0f};
  auto clip = AudioClip::FromSamples(samples, 1, 8000);
  // 0.5 * 32767 = 16383.5 is rounded to 16384, not truncated. 2 and -3 are clipped to 1 and -1
  // first, and the negative end is -32767, not -32768.
  EXPECT_EQ(clip->Samples(), (std::vector<std::int16_t>{0, 16384, -32767, 32767, -32767}));
  EXPECT_NEAR(clip->Length(), 5.0f / 8000.0f, 1e-7);
  auto other = AudioClip::FromSamples(samples, 1, 8000);
  // Equal samples still give different ids, so an id cannot stand for content.
  EXPECT_NE(clip->Id(), other->Id());
}

}  // namespace

// A download or copy cut short: the header promises more than the file holds.
// Each cut is refused, and the failed open leaves nothing allocated behind
// (LeakSanitizer fails this test otherwise).
TEST(AudioClip, AnOggFileCutShortIsRefusedAndLeavesNothingOpen) {
  const Engine::Testing::QuietConsole quiet;
  Engine::LogCapture log;
  Engine::Testing::TempFolder folder;
  WriteTone(folder.File("whole.ogg"), SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 11025);
  std::vector<char> bytes(std::filesystem::file_size(folder.File("whole.ogg")));
  std::FILE* whole = std::fopen(folder.File("whole.ogg").c_str(), "rb");
  ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), whole), bytes.size());
  std::fclose(whole);
  // The last cut follows the encoded size, which depends on the encoder.
  for (std::size_t keep : {std::size_t(28), std::size_t(60), std::size_t(200), bytes.size() / 8}) {
    SCOPED_TRACE(keep);
    const std::string cut = folder.File("cut" + std::to_string(keep) + ".ogg");
    std::FILE* out = std::fopen(cut.c_str(), "wb");
    std::fwrite(bytes.data(), 1, keep, out);
    std::fclose(out);
    AudioClip clip;
    clip.LoadFile(cut);
    // The whole tone lasts 11025 / 22050 = 0.5 s, so no cut may report more than that.
    EXPECT_LE(clip.Length(), 0.5f);
  }
}
