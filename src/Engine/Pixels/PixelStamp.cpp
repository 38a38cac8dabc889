/*
 * Turns a placement into a mask and runs that mask over the picture row by row. Apply rounds
 * angle, size and centre to the steps of the shape's mask cache, or hands over to ApplyExact,
 * which resamples for this one stamp; both end in ApplyMask. There the mask is clipped to the
 * picture, weakened by the colour's alpha and passed to the StampRows loops, which change the
 * bytes and list the changed indices. The result object is started anew by each stamp, and the
 * picture's opaque count is updated at the end.
 */
#include "Engine/Pixels/PixelStamp.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "Engine/Pixels/StampRows.hpp"
#include "Engine/Pixels/StampShape.hpp"

namespace Engine {

namespace {

// The rows of a stamp lie a picture's width apart, too far for the hardware to
// guess: fetch a row (picture and mask) a few rows ahead of the one being stamped.
constexpr int PrefetchRows = 4;
// For 100 bytes this fetches offsets 0, 64 and 99. If the first byte is the 60th of its line, the
// row reaches into a third line that only the last fetch touches.
void Prefetch(const std::uint8_t* bytes, int count) {
#if defined(__SSE2__)
  if (count <= 0) return;
  // Every 64 bytes from the first, and the last: a row rarely starts on a cache line.
  for (int i = 0; i < count; i += 64) _mm_prefetch(reinterpret_cast<const char*>(bytes + i), _MM_HINT_T0);
  _mm_prefetch(reinterpret_cast<const char*>(bytes + count - 1), _MM_HINT_T0);
#else
  (void)bytes, (void)count;
#endif
}

// Rounds towards minus infinity, for a positive divisor: -3 by 2 gives -2, where plain division
// gives -1. Centres left of or above the picture need this to keep their phase from going
// negative.
int FloorDiv(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

}  // namespace

const char* ToString(PaintMode mode) { return mode == PaintMode::Cut ? "Cut" : "Paint"; }

void StampResult::Begin(int capacity) {
  // Spare slots: the cut writes eight indices before it knows how many to keep.
  if (capacity + 8 > _capacity) {
    // The buffer only grows and its old contents are not kept. The new slots are uninitialised, so
    // nothing past _count may be read.
    _capacity = capacity + 8;
    _changed = std::make_unique_for_overwrite<int[]>(static_cast<std::size_t>(_capacity));
  }
  _count = 0;
  _dirty = {};
  _opaqueDelta = 0;
}

bool PixelStamp::Apply(PixelPicture& picture, const StampPlacement& placement, const StampShape& shape, Color colour,
                       PaintMode mode, StampResult& result) {
  const float lengthU = glm::length(placement.axisU), lengthV = glm::length(placement.axisV);
  const float cross = placement.axisU.x * placement.axisV.y - placement.axisU.y * placement.axisV.x;
  const float minLength = 1.0f / StampShape::SizeSteps;
  // The cached masks know only an angle and two lengths. A cross product of 0 or less means
  // mirrored or flat axes, a dot product above a thousandth of the lengths' product means shear,
  // and a side under one size step could round to 0.
  const bool turnedAndScaled = lengthU >= minLength && lengthV >= minLength && cross > 0 &&
                               std::abs(glm::dot(placement.axisU, placement.axisV)) <= 1e-3f * lengthU * lengthV;
  if (!turnedAndScaled) return ApplyExact(picture, placement, shape, colour, mode, result);

  const float turn = std::atan2(placement.axisU.y, placement.axisU.x) / (2 * std::numbers::pi_v<float>);
  // The angle from atan2 may be negative, and so may its remainder; adding AngleSteps and taking
  // the remainder again brings it into 0 to AngleSteps - 1.
  const int angleStep = ((static_cast<int>(std::lround(turn * StampShape::AngleSteps)) % StampShape::AngleSteps) +
                         StampShape::AngleSteps) % StampShape::AngleSteps;
  const glm::ivec2 size(std::lround(lengthU * StampShape::SizeSteps), std::lround(lengthV * StampShape::SizeSteps));
  // The centre is rounded to a phase step, then split into a whole pixel and a phase from 0 to
  // PhaseSteps - 1. Were PhaseSteps 2, a centre at -0.5 would give -1 halves, base -1 and phase 1.
  const glm::ivec2 halves(std::lround(placement.centre.x * StampShape::PhaseSteps),
                          std::lround(placement.centre.y * StampShape::PhaseSteps));
  const glm::ivec2 base(FloorDiv(halves.x, StampShape::PhaseSteps), FloorDiv(halves.y, StampShape::PhaseSteps));
  // This refers into the shape's cache, which a later Mask call may clear, so it is used at once
  // and not kept.
  const StampMask& mask = shape.Mask(angleStep, size, halves - base * StampShape::PhaseSteps);
  return ApplyMask(picture, mask, base - mask.centre, colour, mode, result);
}

bool PixelStamp::ApplyExact(PixelPicture& picture, const StampPlacement& placement, const StampShape& shape,
                            Color colour, PaintMode mode, StampResult& result) {
  const glm::vec2 corner = glm::floor(placement.centre);
  // Only the fraction of the centre goes into the mask; the whole pixels are added back as its
  // origin.
  const StampMask mask = shape.Resample(placement.axisU, placement.axisV, placement.centre - corner);
  return ApplyMask(picture, mask, glm::ivec2(corner) - mask.centre, colour, mode, result);
}

bool PixelStamp::ApplyMask(PixelPicture& picture, const StampMask& mask, glm::ivec2 origin, Color colour,
                           PaintMode mode, StampResult& result) {
  const int width = picture.Width();
  // Mask rows that fall inside the picture: with origin.y = -3 the first is row 3.
  const int firstRow = std::max(0, -origin.y), endRow = std::min(mask.height, picture.Height() - origin.y);
  // Begins before the early return, so a stamp that misses does not keep the last stamp's list.
  // Padding may carry a span past mask.width, but its zeros change no pixel and need no slots.
  result.Begin(endRow > firstRow ? mask.width * (endRow - firstRow) : 0);
  const std::uint8_t colourAlpha = colour.A8();
  const StampRows::Rgb8 paint = {colour.R8(), colour.G8(), colour.B8()};
  if (colourAlpha == 0 || endRow <= firstRow) return false;

  // A colour that is not opaque weakens the mask: scale it a row at a time.
  std::array<std::uint8_t, 256> scaled;
  if (colourAlpha != 255)
    for (int m = 0; m < 256; ++m) scaled[m] = static_cast<std::uint8_t>((m * colourAlpha + 127) / 255);
  thread_local std::vector<std::uint8_t> scratch;
  scratch.resize(static_cast<std::size_t>(mask.width + StampMask::RowPadding));

  int* const first = result._changed.get();
  int* out = first;
  int delta = 0;
  PixelRect dirty;
  // A span runs on over the row's zero padding to a whole number of vectors
  // where the picture has room: a stamp of zero changes nothing.
  const auto span = [&](int j) {
    // In mask columns, clipped to the picture's left and right edges; begin >= end means there is
    // nothing to do in this row.
    return std::pair(std::max(mask.rows[j].begin, -origin.x), std::min(mask.rows[j].end, width - origin.x));
  };
  const auto prefetch = [&](int j) {
    const auto [begin, end] = span(j);
    if (begin >= end) return;
    const int index = picture.IndexOf(origin.x + begin, origin.y + j);
    Prefetch(mask.Row(j) + (begin - mask.rows[j].begin), end - begin);
    // A cut reads and writes alpha alone, so the colour planes are not fetched for it.
    for (int channel = mode == PaintMode::Cut ? PixelPicture::AlphaPlane : 0; channel < 4; ++channel)
      Prefetch(picture.Plane(channel) + index, end - begin);
  };
  Prefetch(reinterpret_cast<const std::uint8_t*>(mask.rows.data() + firstRow),
           static_cast<int>(sizeof(StampMask::Span)) * (endRow - firstRow));
  for (int j = firstRow; j < std::min(endRow, firstRow + PrefetchRows); ++j) prefetch(j);
  for (int j = firstRow; j < endRow; ++j) {
    // The loop above fetched the first PrefetchRows rows, so this one stays that far ahead and
    // asks for no row twice.
    if (j + PrefetchRows < endRow) prefetch(j + PrefetchRows);
    const auto [begin, end] = span(j);
    if (begin >= end) continue;
    // A row's stored bytes start at its span's begin, not at column 0.
    const std::uint8_t* row = mask.Row(j) + (begin - mask.rows[j].begin);
    if (colourAlpha != 255) {
      std::transform(row, row + (end - begin), scratch.begin(), [&](std::uint8_t m) { return scaled[m]; });
      row = scratch.data();
    }
    const int y = origin.y + j;
    int* const rowStart = out;
    const int index = picture.IndexOf(origin.x + begin, y);
    delta += mode == PaintMode::Cut
                 ? StampRows::Cut(picture.Alpha() + index, row, end - begin, index, out)
                 : StampRows::Paint(picture.Plane(0) + index, picture.Plane(1) - picture.Plane(0), row, end - begin,
                                    index, paint, out);
    // Without a new index, rowStart[0] and out[-1] below would not belong to this row. With width
    // 100 and y = 3, indices 305 to 309 give x0 = 5 and x1 = 10.
    if (out == rowStart) continue;
    // Rows come from the top down and each lists its pixels from the left.
    dirty = dirty.Empty() ? PixelRect{rowStart[0] - y * width, y, out[-1] - y * width + 1, y + 1}
                          : PixelRect{std::min(dirty.x0, rowStart[0] - y * width), dirty.y0,
                                      std::max(dirty.x1, out[-1] - y * width + 1), y + 1};
  }
  result._dirty = dirty;
  result._count = static_cast<int>(out - first);
  result._opaqueDelta = delta;
  picture.AddOpaque(delta);
  return result._count > 0;
}

}  // namespace Engine
