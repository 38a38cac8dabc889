// The pixel picture's hot path: stamps on a large picture, beside a memset of
// the same bytes as this machine's ceiling.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

#include "Engine/Pixels/PixelPicture.hpp"
#include "Engine/Pixels/PixelStamp.hpp"
#include "Engine/Pixels/StampShape.hpp"

namespace {

using namespace Engine;

constexpr int PictureSide = 1024;
constexpr int StampSide = 64;

struct RandomStamps {
  std::mt19937 random{42};
  std::uniform_real_distribution<float> place{0, PictureSide};
  std::uniform_real_distribution<float> turn{0, 2 * std::numbers::pi_v<float>};

  StampPlacement Next() {
    const float a = turn(random);
    const glm::vec2 along(std::cos(a), std::sin(a));
    return {{place(random), place(random)}, along * float(StampSide), glm::vec2(-along.y, along.x) * float(StampSide)};
  }
};

// Stamps at random places and angles; the picture starts again (untimed) once
// half of it is gone, so every stamp works on a mostly whole picture.
void Stamp(benchmark::State& state, const StampShape& shape, PaintMode mode) {
  shape.Prepare({StampSide, StampSide});
  const PixelPicture fresh(PictureSide, PictureSide, mode == PaintMode::Cut ? Color::White() : Color::Clear());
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
  state.SetItemsProcessed(state.iterations());
  state.counters["pixels/s"] = benchmark::Counter(double(state.iterations()) * StampSide * StampSide,
                                                  benchmark::Counter::kIsRate);
  state.counters["changed/stamp"] = double(changed) / double(state.iterations());
  state.counters["maskMB"] = double(shape.CachedBytes()) / (1 << 20);
}

void BM_StampCutDisc(benchmark::State& state) {
  static const StampShape shape = StampShape::Disc(StampSide);
  Stamp(state, shape, PaintMode::Cut);
}
void BM_StampCutSquare(benchmark::State& state) {
  static const StampShape shape = StampShape::Square(StampSide);
  Stamp(state, shape, PaintMode::Cut);
}
void BM_StampPaintDisc(benchmark::State& state) {
  static const StampShape shape = StampShape::Disc(StampSide);
  Stamp(state, shape, PaintMode::Paint);
}

// The same bytes a 64 x 64 stamp covers (64 rows of 64 pixels at a random place), cleared with memset.
void BM_MemsetSameBytes(benchmark::State& state) {
  std::vector<std::uint8_t> picture(4 * PictureSide * PictureSide, 255);
  std::mt19937 random(42);
  std::uniform_int_distribution<int> place(0, PictureSide - StampSide);
  for (auto _ : state) {
    const int x = place(random), y = place(random);
    for (int row = 0; row < StampSide; ++row)
      std::memset(&picture[4 * ((y + row) * PictureSide + x)], 0, 4 * StampSide);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["pixels/s"] = benchmark::Counter(double(state.iterations()) * StampSide * StampSide,
                                                  benchmark::Counter::kIsRate);
  state.SetBytesProcessed(state.iterations() * 4 * StampSide * StampSide);
}

BENCHMARK(BM_StampCutDisc);
BENCHMARK(BM_StampCutSquare);
BENCHMARK(BM_StampPaintDisc);
BENCHMARK(BM_MemsetSameBytes);

}  // namespace

BENCHMARK_MAIN();
