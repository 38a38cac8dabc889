// The pixel picture's hot path: 64 x 64 stamps at random places and angles on
// a 1024 x 1024 picture, with the opaque count and the changed-pixel list,
// beside memset of the same bytes as this machine's ceiling. The cut writes
// only the alpha plane (a byte a pixel); an RGBA8 picture holds four.
// Target: at least 200,000 stamps a second on one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

#include "Engine/Pixels/PixelPicture.hpp"
#include "Engine/Pixels/PixelStamp.hpp"
#include "Engine/Pixels/StampShape.hpp"
#include "pixels_scene.hpp"

namespace {

using namespace Engine;
using PixelBench::PictureSide;
using PixelBench::StampPixels;

struct RandomStamps {
  std::mt19937 random{42};
  std::uniform_real_distribution<float> place{0, PictureSide};
  std::uniform_real_distribution<float> turn{0, 2 * std::numbers::pi_v<float>};

  StampPlacement Next() {
    const float a = turn(random);
    const glm::vec2 along(std::cos(a), std::sin(a));
    return {{place(random), place(random)}, along * float(StampPixels),
            glm::vec2(-along.y, along.x) * float(StampPixels)};
  }
};

void CountPixels(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations());
  state.counters["pixels/s"] =
      benchmark::Counter(double(state.iterations()) * StampPixels * StampPixels, benchmark::Counter::kIsRate);
}

// The picture starts again (untimed) once half of it is gone (or, painting, filled).
void Stamp(benchmark::State& state, const StampShape& shape, PaintMode mode, Color fill) {
  shape.Prepare({StampPixels, StampPixels});
  const PixelPicture fresh(PictureSide, PictureSide, fill);
  PixelPicture picture = fresh;
  RandomStamps stamps;
  StampResult result;
  long long changed = 0;
  for (auto _ : state) {
    PixelStamp::Apply(picture, stamps.Next(), shape, Color::White(), mode, result);
    changed += static_cast<long long>(result.Changed().size());
    benchmark::DoNotOptimize(picture.OpaqueCount());
    const bool spent = mode == PaintMode::Cut ? picture.OpaqueCount() < fresh.PixelCount() / 2
                                              : picture.OpaqueCount() > fresh.PixelCount() / 2;
    if (spent) {
      state.PauseTiming();
      picture = fresh;
      state.ResumeTiming();
    }
  }
  CountPixels(state);
  state.counters["changed/stamp"] = double(changed) / double(state.iterations());
  state.counters["maskMB"] = double(shape.CachedBytes()) / (1 << 20);
}

void BM_StampCutDisc(benchmark::State& state) {
  static const StampShape shape = StampShape::Disc(StampPixels);
  Stamp(state, shape, PaintMode::Cut, Color::White());
}
void BM_StampCutSquare(benchmark::State& state) {
  static const StampShape shape = StampShape::Square(StampPixels);
  Stamp(state, shape, PaintMode::Cut, Color::White());
}
void BM_StampPaintDisc(benchmark::State& state) {
  static const StampShape shape = StampShape::Disc(StampPixels);
  Stamp(state, shape, PaintMode::Paint, Color::Clear());
}
// Paint over pixels neither clear nor opaque: the rim of every stamp takes
// the blend's slower arithmetic (a division a pixel) until painted over.
void BM_StampPaintDiscOverSoftPixels(benchmark::State& state) {
  static const StampShape shape = StampShape::Disc(StampPixels);
  Stamp(state, shape, PaintMode::Paint, Color::FromBytes(255, 255, 255, 100));
}

// The same through a sprite: world placement, the changed-pixel event (one
// listener) and marking the collider; the collider is not rebuilt.
void BM_SpriteStampCutDisc(benchmark::State& state) {
  PixelBench::Scene scene(256, 16);
  long long heard = 0;
  const EventToken token = DestructibleSprite::OnModifiedPixels().Add(
      [&](DestructibleSprite&, std::span<const int> changed) { heard += static_cast<long long>(changed.size()); });
  for (auto _ : state) {
    scene.RandomCut();
    if (scene.Spent()) {
      state.PauseTiming();
      scene.StartAgain();
      state.ResumeTiming();
    }
  }
  DestructibleSprite::OnModifiedPixels().Remove(token);
  CountPixels(state);
  state.counters["changed/stamp"] = double(heard) / double(state.iterations());
}

// The texture upload's copy of one stamp's rectangle (64 x 64 at a random
// place) from the picture's planes into RGBA8 rows.
void BM_CopyRgbaOfAStamp(benchmark::State& state) {
  const PixelPicture picture(PictureSide, PictureSide, Color::White());
  std::vector<std::uint8_t> rows(4 * StampPixels * StampPixels);
  std::mt19937 random(42);
  std::uniform_int_distribution<int> place(0, PictureSide - StampPixels);
  for (auto _ : state) {
    const int x = place(random), y = place(random);
    picture.CopyRgba({x, y, x + StampPixels, y + StampPixels}, rows.data(), 4 * StampPixels);
    benchmark::DoNotOptimize(rows.data());
    benchmark::ClobberMemory();
  }
  CountPixels(state);
}

// memset of the rows a 64 x 64 stamp covers, at a random place, bytesPerPixel
// bytes a pixel, rows a picture's width apart.
void Memset(benchmark::State& state, int bytesPerPixel) {
  std::vector<std::uint8_t> picture(std::size_t(bytesPerPixel) * PictureSide * PictureSide, 255);
  std::mt19937 random(42);
  std::uniform_int_distribution<int> place(0, PictureSide - StampPixels);
  for (auto _ : state) {
    const int x = place(random), y = place(random);
    for (int row = 0; row < StampPixels; ++row)
      std::memset(&picture[std::size_t(bytesPerPixel) * ((y + row) * PictureSide + x)], 0,
                  std::size_t(bytesPerPixel) * StampPixels);
    benchmark::ClobberMemory();
  }
  CountPixels(state);
  state.SetBytesProcessed(state.iterations() * bytesPerPixel * StampPixels * StampPixels);
}
void BM_MemsetAlphaBytes(benchmark::State& state) { Memset(state, 1); }
void BM_MemsetRgbaBytes(benchmark::State& state) { Memset(state, 4); }

// What a level pays while it loads for one stamp size: every angle and phase
// of a 64-pixel disc, from a cold shape (the masks a stamp would otherwise
// build on first use, during play).
void BM_PrepareOneStampSize(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const StampShape shape = StampShape::Disc(64);
    state.ResumeTiming();
    shape.Prepare({StampPixels, StampPixels});
    benchmark::DoNotOptimize(shape.CachedBytes());
  }
}

BENCHMARK(BM_StampCutDisc);
BENCHMARK(BM_StampCutSquare);
BENCHMARK(BM_StampPaintDisc);
BENCHMARK(BM_StampPaintDiscOverSoftPixels);
BENCHMARK(BM_SpriteStampCutDisc);
BENCHMARK(BM_CopyRgbaOfAStamp);
BENCHMARK(BM_MemsetAlphaBytes);
BENCHMARK(BM_MemsetRgbaBytes);
BENCHMARK(BM_PrepareOneStampSize)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
