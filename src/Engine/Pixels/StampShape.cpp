/*
 * Keeps the alpha of a stamp's shape and makes from it the masks that stamps are applied with.
 * Sample reads the shape bilinearly, Resample lays it over the pixel grid for any pair of axes,
 * and MakeMask does so for a turn, a size and a phase. Mask makes such masks on demand and keeps
 * them by size, with as many angles as that size needs; Prepare fills a whole size ahead of time
 * on several threads. The const methods share and change this cache without a lock, so calls on
 * one shape must not overlap.
 */
#include "Engine/Core/Quoted.hpp"
#include "Engine/Pixels/StampShape.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>
#include <utility>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "Engine/Core/Log.hpp"
#include "Engine/Pixels/AssetPicture.hpp"
#include "Engine/Pixels/PixelPicture.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {

namespace {

// Masks of many sizes would grow without end; past this the cache starts again.
constexpr std::size_t MaxCachedBytes = std::size_t{64} << 20;
// Enough to make a level's preparing short without taking the whole machine;
// a few masks are made sooner than a thread starts.
constexpr unsigned MaxPrepareThreads = 4;
constexpr int MasksPerThread = 64;

// The most two masks differ on any picture pixel, each placed by its centre.
int MaskDifference(const StampMask& a, const StampMask& b) {
  // The box covers both masks with their centres laid on each other, so At is also asked for
  // positions outside the smaller one.
  const glm::ivec2 low = -glm::max(a.centre, b.centre);
  const glm::ivec2 high = glm::max(glm::ivec2(a.width, a.height) - a.centre, glm::ivec2(b.width, b.height) - b.centre);
  int most = 0;
  for (int y = low.y; y < high.y; ++y)
    for (int x = low.x; x < high.x; ++x)
      most = std::max(most, std::abs(a.At(x + a.centre.x, y + a.centre.y) - b.At(x + b.centre.x, y + b.centre.y)));
  return most;
}

std::uint64_t SizeKey(glm::ivec2 sizeEighths) {
  // The casts to 32 bits keep a negative height from spreading its sign into the width's half. 8 x
  // 16 and 16 x 8 get different keys.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(sizeEighths.x)) << 32) |
         static_cast<std::uint32_t>(sizeEighths.y);
}

}  // namespace

StampShape::StampShape(int width, int height, std::vector<std::uint8_t> alpha)
    : _width(width), _height(height), _alpha(std::move(alpha)) {
  // Alpha that does not match the sides makes an empty shape, for which TexelAt gives 0
  // everywhere.
  if (_width <= 0 || _height <= 0 || _alpha.size() != static_cast<std::size_t>(_width) * _height) {
    _width = _height = 0;
    _alpha.clear();
  }
}

StampShape StampShape::FromPicture(const PixelPicture& picture) {
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(picture.PixelCount()));
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) alpha[y * picture.Width() + x] = picture.AlphaAt(x, y);
  return StampShape(picture.Width(), picture.Height(), std::move(alpha));
}

std::shared_ptr<const StampShape> StampShape::Load(const std::string& name) {
  static std::unordered_map<std::string, std::shared_ptr<const StampShape>> loaded;
  const Runtime* runtime = Runtime::Current();
  // The assets folder is part of the key, so the same name under another folder is loaded
  // separately.
  const std::string key = (runtime ? runtime->Options().assetsDir : std::string()) + '\n' + name;
  if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
  PixelPicture picture;
  std::string error;
  std::shared_ptr<const StampShape> shape;
  if (LoadAssetPicture(name, picture, error)) shape = std::make_shared<const StampShape>(FromPicture(picture));
  else Debug::LogError("Stamp shape " + Quoted(name) + " could not be read: " + error);
  // A failed load is stored too, as null: later calls return null without reading the file or
  // logging again.
  return loaded.emplace(key, std::move(shape)).first->second;
}

StampShape StampShape::Disc(int diameter) {
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(diameter) * diameter);
  const float radius = diameter * 0.5f;
  for (int y = 0; y < diameter; ++y)
    for (int x = 0; x < diameter; ++x) {
      // Measured from the pixel's centre, so alpha falls from 255 to 0 over one pixel around the
      // rim. With diameter 4, the corner pixel is 2.12 from the middle and gets 0.38 * 255, or 97.
      const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
      alpha[y * diameter + x] = static_cast<std::uint8_t>(std::lround(std::clamp(radius - distance + 0.5f, 0.0f, 1.0f) * 255));
    }
  return StampShape(diameter, diameter, std::move(alpha));
}

StampShape StampShape::Square(int side) {
  return StampShape(side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side, 255));
}

std::uint8_t StampShape::TexelAt(int x, int y) const {
  // Clear texels around the shape let Sample fade out at the border instead of ending in a hard
  // edge.
  if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
  return _alpha[y * _width + x];
}

float StampShape::Sample(glm::vec2 uv) const {
  // Texel centres lie at half positions: with width 4, uv.x = 0.5 gives x = 1.5, halfway between
  // texels 1 and 2.
  const float x = uv.x * _width - 0.5f, y = uv.y * _height - 0.5f;
  // From here outwards the neighbours that carry weight are all outside the shape.
  if (x <= -1 || y <= -1 || x >= _width || y >= _height) return 0;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  const float top = TexelAt(x0, y0) + (TexelAt(x0 + 1, y0) - TexelAt(x0, y0)) * fx;
  const float bottom = TexelAt(x0, y0 + 1) + (TexelAt(x0 + 1, y0 + 1) - TexelAt(x0, y0 + 1)) * fx;
  return top + (bottom - top) * fy;
}

const StampMask& StampShape::Mask(int angleStep, glm::ivec2 sizeEighths, glm::ivec2 phase) const {
  // Checked before the lookup, so the mask returned below survives this call. References from
  // earlier calls do not survive a clearing, and the angle steps of each size are measured again.
  if (_cachedBytes > MaxCachedBytes) {
    _masks.clear();
    _cachedBytes = 0;
  }
  SizeMasks& size = MasksOf(sizeEighths);
  // Rounds the fine step to the nearest one this size has. Were AngleSteps 256 and the size's
  // steps 16, step 9 would give 272 / 256 = 1, and step 255 would give 16, which the remainder
  // wraps to 0.
  const int step = (angleStep * size.angleSteps + AngleSteps / 2) / AngleSteps % size.angleSteps;
  // Slots run by angle, then phase.y, then phase.x; Prepare takes slot numbers apart in the same
  // order.
  std::unique_ptr<StampMask>& mask = size.masks[(step * PhaseSteps + phase.y) * PhaseSteps + phase.x];
  if (!mask) {
    mask = std::make_unique<StampMask>(MakeMask(float(step) / size.angleSteps, sizeEighths, phase));
    _cachedBytes += mask->alpha.size();
  }
  return *mask;
}

void StampShape::Prepare(glm::vec2 sizePixels) const {
  const glm::ivec2 eighths(std::lround(sizePixels.x * SizeSteps), std::lround(sizePixels.y * SizeSteps));
  // The entry is made and its slots sized before a thread starts, so the workers never resize the
  // vector they write to.
  SizeMasks& size = MasksOf(eighths);
  auto& masks = size.masks;
  std::vector<int> missing;
  for (int slot = 0; slot < static_cast<int>(masks.size()); ++slot)
    if (!masks[slot]) missing.push_back(slot);
  // Masks are independent reads of the shape: build them on several threads,
  // each into its own slots, and count their bytes once all are done.
  const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, MaxPrepareThreads));
  // Hands each missing slot to just one worker, whichever is free.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < missing.size(); i = next++) {
      const int slot = missing[i];
      // Were PhaseSteps 2, slot 7 would be angle 1 with phase (1, 1).
      const int angle = slot / (PhaseSteps * PhaseSteps), phase = slot % (PhaseSteps * PhaseSteps);
      masks[slot] = std::make_unique<StampMask>(
          MakeMask(float(angle) / size.angleSteps, eighths, {phase % PhaseSteps, phase / PhaseSteps}));
    }
  };
  std::vector<std::thread> helpers;
  // The calling thread works too, and a helper joins for each further MasksPerThread masks: 100
  // missing masks start at most one.
  for (int t = 1; t < threads && t * MasksPerThread < static_cast<int>(missing.size()); ++t) helpers.emplace_back(work);
  work();
  // The workers use locals of this call by reference and fill the slots read below, so all must
  // end first.
  for (std::thread& helper : helpers) helper.join();
  for (int slot : missing) _cachedBytes += masks[slot]->alpha.size();
}

// Asking about a new size measures it and adds its entry to the cache.
int StampShape::AngleStepsOf(glm::ivec2 sizeEighths) const { return MasksOf(sizeEighths).angleSteps; }

StampShape::SizeMasks& StampShape::MasksOf(glm::ivec2 sizeEighths) const {
  const auto [found, made] = _masks.try_emplace(SizeKey(sizeEighths));
  SizeMasks& size = found->second;
  if (made) {
    // Safe to hold the entry across this call only while measuring makes its masks outside the
    // cache, as MakeMask does.
    size.angleSteps = FewestAngleSteps(sizeEighths);
    size.masks.resize(static_cast<std::size_t>(size.angleSteps) * PhaseSteps * PhaseSteps);
  }
  return size;
}

int StampShape::FewestAngleSteps(glm::ivec2 sizeEighths) const {
  // A stamp is turned at most half a step by the rounding: compare the mask of
  // a step with the mask half a step on, near the axis and near the diagonal,
  // where the pixel grid samples the shape differently.
  const auto closeEnough = [&](int steps) {
    // Tests step 0 and the step an eighth of a turn on: for 32 steps these are 0 and 4. With 4
    // steps there is none at the diagonal, and only step 0 is tested.
    for (int step = 0; step <= steps / 8; step += std::max(steps / 8, 1)) {
      const float turns = float(step) / steps;
      if (MaskDifference(MakeMask(turns, sizeEighths, {0, 0}), MakeMask(turns + 0.5f / steps, sizeEighths, {0, 0})) >
          RotationTolerance)
        return false;
    }
    return true;
  };
  // Doubles until the masks are close enough; AngleSteps is the ceiling and is taken without a
  // test.
  for (int steps = 4; steps < AngleSteps; steps *= 2)
    if (closeEnough(steps)) return steps;
  return AngleSteps;
}

StampMask StampShape::Resample(glm::vec2 axisU, glm::vec2 axisV, glm::vec2 subPixel) const {
  // Half extents of the footprint, widened by the half texel the bilinear border fades over.
  const glm::vec2 fadeU = axisU / (2.0f * std::max(_width, 1)), fadeV = axisV / (2.0f * std::max(_height, 1));
  // The last pixel leaves room for the sub-pixel shift. A 64-texel square at 64 pixels, not
  // turned, has extent 32 + 0.5 + 1 = 33.5, so the centre is 34 and the width 69.
  const glm::vec2 extent = (glm::abs(axisU) + glm::abs(axisV)) * 0.5f + glm::abs(fadeU) + glm::abs(fadeV) + 1.0f;
  StampMask mask;
  mask.centre = {static_cast<int>(std::ceil(extent.x)), static_cast<int>(std::ceil(extent.y))};
  mask.width = 2 * mask.centre.x + 1;
  mask.height = 2 * mask.centre.y + 1;
  mask.rows.assign(mask.height, {});
  // Picture offset d = u' * axisU + v' * axisV, solved for (u', v').
  const float det = axisU.x * axisV.y - axisU.y * axisV.x;
  // Parallel or zero axes cover no area and cannot be inverted; the mask goes back with its rows
  // all empty.
  if (std::abs(det) < 1e-6f) return mask;
  const glm::vec2 toU = glm::vec2(axisV.y, -axisV.x) / det, toV = glm::vec2(-axisU.y, axisU.x) / det;
  // Measures from pixel centres: with a sub-pixel shift of 0.5 the middle pixel of the mask has d
  // = 0.
  const glm::vec2 offset = glm::vec2(mask.centre) + subPixel - 0.5f;
  std::vector<std::uint8_t> row(static_cast<std::size_t>(mask.width));
  for (int j = 0; j < mask.height; ++j) {
    // These start values leave first >= last when the row has no pixel above 0.
    int first = mask.width, last = 0;
    for (int i = 0; i < mask.width; ++i) {
      const glm::vec2 d = glm::vec2(i, j) - offset;
      const glm::vec2 uv(glm::dot(d, toU) + 0.5f, glm::dot(d, toV) + 0.5f);
      row[i] = static_cast<std::uint8_t>(std::lround(std::clamp(Sample(uv), 0.0f, 255.0f)));
      if (row[i] == 0) continue;
      first = std::min(first, i);
      last = i + 1;
    }
    if (first >= last) continue;
    // Rounded up to a multiple of RowPadding: were that 32, 40 pixels would take 64 bytes.
    const int padded = (last - first + StampMask::RowPadding - 1) / StampMask::RowPadding * StampMask::RowPadding;
    // The row's offset is the size of alpha so far, so it must be noted before the bytes are
    // added.
    mask.rows[j] = {first, first + padded, static_cast<int>(mask.alpha.size())};
    mask.alpha.insert(mask.alpha.end(), row.begin() + first, row.begin() + last);
    mask.alpha.resize(mask.alpha.size() + (padded - (last - first)), 0);
  }
  return mask;
}

StampMask StampShape::MakeMask(float turns, glm::ivec2 sizeEighths, glm::ivec2 phase) const {
  const float angle = turns * (2 * std::numbers::pi_v<float>);
  const glm::vec2 size = glm::vec2(sizeEighths) / float(SizeSteps);
  const glm::vec2 along(std::cos(angle), std::sin(angle));
  // The second axis is the first turned by a quarter, so these masks are never sheared or
  // mirrored, which is what Apply checks for before it uses them.
  return Resample(along * size.x, glm::vec2(-along.y, along.x) * size.y, glm::vec2(phase) / float(PhaseSteps));
}

}  // namespace Engine
