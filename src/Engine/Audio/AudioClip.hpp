#pragma once
// A sound: 16-bit samples, mono or stereo, at any sample rate. As a designer
// asset it is read once from its WAV or OGG file (the "file" field, a path
// inside the assets folder); code and tests can make one from samples.
// The clip holds its samples only; each audio device uploads them once.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Data/Asset.hpp"

namespace Engine {

class AudioClip : public Asset {
 public:
  AudioClip();

  // Samples in [-1, 1], interleaved when stereo (channels 1 or 2); values outside are clipped.
  static std::unique_ptr<AudioClip> FromSamples(std::span<const float> samples, int channels, int sampleRate);

  void Describe(Fields& fields) override;
  void OnLoaded() override;  // reads `file` from the assets folder
  // Reads a WAV or OGG file. On failure logs an error and leaves the clip empty.
  bool LoadFile(const std::string& path);

  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  std::size_t Frames() const { return _channels ? _samples.size() / _channels : 0; }
  float Length() const { return _sampleRate ? float(Frames()) / float(_sampleRate) : 0.0f; }  // seconds
  bool IsEmpty() const { return _samples.empty(); }
  const std::vector<std::int16_t>& Samples() const { return _samples; }
  // Unique for the whole run; devices key their uploaded copies by it.
  std::uint64_t Id() const { return _id; }

  std::string file;  // designer field: path inside the assets folder

 private:
  std::uint64_t _id;
  int _channels = 0;
  int _sampleRate = 0;
  std::vector<std::int16_t> _samples;
};

}  // namespace Engine
