/*
 * Stores a frame's draw calls with a hash and a screen rectangle for each, so two frames can be
 * compared without drawing them. Begin empties the record; each public Add method then opens a
 * command, mixes its arguments into the running hash and closes with Finish, which keeps commands,
 * hashes and bounds in step. ChangesFrom compares the hashes by index with another record's and
 * returns the area that may differ.
 */
#include "Engine/Render/FrameRecord.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "Engine/Render/Texture.hpp"
#include "Engine/Render/TextureImpl.hpp"

namespace Engine {
namespace {

constexpr std::uint64_t kSeed = 0x9e3779b97f4a7c15ull;
// Rounding and the renderer's own edges may reach a pixel past a call's rectangle.
constexpr float kMargin = 2.0f;

// A rectangle with no area adds nothing, so a default one can start a running union; {0, 0, 2, 2}
// with {5, 1, 1, 1} gives {0, 0, 6, 2}.
Rect Union(Rect a, Rect b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

}  // namespace

void FrameRecord::Begin(int width, int height, std::uint64_t layout) {
  _width = width;
  _height = height;
  _layout = layout;
  _commands.clear();
  _hashes.clear();
  _bounds.clear();
  _vertices.clear();
  _indices.clear();
}

// Restarts the hash from the seed, so a call's hash depends on that call alone. The returned
// reference holds until the next Add, which may move the commands.
FrameRecord::Command& FrameRecord::Add(Command::Kind kind) {
  _hash = kSeed;
  Mix(std::uint64_t(kind) + 1);
  Command& command = _commands.emplace_back();
  command.kind = kind;
  return command;
}

// A negative width marks a call whose reach is unknown or unbounded; when such a call differs,
// ChangesFrom gives up on a partial area.
void FrameRecord::Finish(Rect bounds, bool whole) {
  _hashes.push_back(_hash);
  _bounds.push_back(whole ? Rect{0, 0, -1, -1} : bounds);
}

void FrameRecord::AddRect(const Texture* texture, Rect screenRect, Rect uv, Color color, bool flipX, bool flipY) {
  Command& c = Add(Command::Kind::Rect);
  c.texture = texture;
  c.rect = screenRect;
  c.uv = uv;
  c.color = color;
  c.flipX = flipX;
  c.flipY = flipY;
  Mix(texture);
  for (float v : {screenRect.x, screenRect.y, screenRect.w, screenRect.h, uv.x, uv.y, uv.w, uv.h}) Mix(v);
  Mix(color);
  Mix(std::uint64_t(flipX) << 1 | std::uint64_t(flipY));
  // One infinite or NaN term makes the sum non-finite, so a single test covers all four values.
  Finish(screenRect, !(std::isfinite(screenRect.x + screenRect.y + screenRect.w + screenRect.h)));
}

void FrameRecord::AddGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  Command& c = Add(Command::Kind::Geometry);
  c.texture = texture;
  // The command keeps offsets rather than pointers, because later inserts may move the shared
  // arrays. The indices themselves are copied unshifted.
  c.firstVertex = std::uint32_t(_vertices.size());
  c.vertexCount = std::uint32_t(vertices.size());
  c.firstIndex = std::uint32_t(_indices.size());
  c.indexCount = std::uint32_t(indices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  _indices.insert(_indices.end(), indices.begin(), indices.end());
  Mix(texture);
  Mix(std::uint64_t(c.vertexCount) << 32 | c.indexCount);
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Vertex& v : vertices) {
    for (float f : {v.position.x, v.position.y, v.uv.x, v.uv.y}) Mix(f);
    Mix(v.color);
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  for (int i : indices) Mix(std::uint64_t(std::uint32_t(i)));
  Finish({x0, y0, x1 - x0, y1 - y0}, !(std::isfinite(x0 + y0 + x1 + y1)) && !vertices.empty());
}

void FrameRecord::AddClear(Color color) {
  Add(Command::Kind::Clear).color = color;
  Mix(color);
  Finish({}, true);
}

void FrameRecord::AddGradient(Color top, Color bottom) {
  Command& c = Add(Command::Kind::Gradient);
  c.color = top;
  c.bottom = bottom;
  Mix(top);
  Mix(bottom);
  Finish({}, true);
}

void FrameRecord::AddPushClip(RectInt screenRect) {
  Add(Command::Kind::PushClip).clip = screenRect;
  // Each value goes through 32 unsigned bits, so y = -1 fills just the low half as 0xffffffff and
  // leaves x's bits alone.
  Mix(std::uint64_t(std::uint32_t(screenRect.x)) << 32 | std::uint32_t(screenRect.y));
  Mix(std::uint64_t(std::uint32_t(screenRect.w)) << 32 | std::uint32_t(screenRect.h));
  Finish({}, true);
}

void FrameRecord::AddPopClip() {
  Add(Command::Kind::PopClip);
  Finish({}, true);
}

// The span views the record's own storage, so it must not be used after the next Begin or
// AddGeometry.
std::span<const Vertex> FrameRecord::VerticesOf(const Command& geometry) const {
  return std::span(_vertices).subspan(geometry.firstVertex, geometry.vertexCount);
}

std::span<const int> FrameRecord::IndicesOf(const Command& geometry) const {
  return std::span(_indices).subspan(geometry.firstIndex, geometry.indexCount);
}

// Call by call: one that differs changes where it draws now and where it
// drew before. Calls added or gone, or a clip or clear that differs, may
// change anything.
FrameRecord::Change FrameRecord::ChangesFrom(const FrameRecord* shown) const {
  if (!shown || shown->_width != _width || shown->_height != _height || shown->_layout != _layout ||
      shown->_hashes.size() != _hashes.size())
    return {true, true, {}};
  Rect changed{};
  bool any = false;
  for (std::size_t i = 0; i < _hashes.size(); ++i) {
    if (_hashes[i] == shown->_hashes[i]) continue;
    if (_bounds[i].w < 0 || shown->_bounds[i].w < 0) return {true, true, {}};
    any = true;
    changed = Union(changed, Union(_bounds[i], shown->_bounds[i]));
  }
  if (!any) return {};
  // Grows the area by the margin, rounds outwards and clips it to the target: x = 10.5 and w = 20
  // give x0 = floor(8.5) = 8 and x1 = ceil(32.5) = 33.
  const int x0 = std::max(0, int(std::floor(changed.x - kMargin)));
  const int y0 = std::max(0, int(std::floor(changed.y - kMargin)));
  const int x1 = std::min(_width, int(std::ceil(changed.x + changed.w + kMargin)));
  const int y1 = std::min(_height, int(std::ceil(changed.y + changed.h + kMargin)));
  if (x1 <= x0 || y1 <= y0) return {};  // wholly off the target
  return {true, false, {x0, y0, x1 - x0, y1 - y0}};
}

// One multiply-and-rotate step a word: cheap, and any changed bit of any
// word changes the hash.
void FrameRecord::Mix(std::uint64_t word) { _hash = std::rotl((_hash ^ word) * 0xff51afd7ed558ccdull, 29); }

// Hashes the bits, not the value: 0.0 and -0.0 hash apart, which costs at most a needless redraw.
void FrameRecord::Mix(float value) { Mix(std::uint64_t(std::bit_cast<std::uint32_t>(value))); }

void FrameRecord::Mix(Color color) {
  Mix(std::uint64_t(std::bit_cast<std::uint32_t>(color.r)) << 32 | std::bit_cast<std::uint32_t>(color.g));
  Mix(std::uint64_t(std::bit_cast<std::uint32_t>(color.b)) << 32 | std::bit_cast<std::uint32_t>(color.a));
}

// A texture by its identity and by how often its pixels changed: the same
// texture with new pixels draws another picture.
void FrameRecord::Mix(const Texture* texture) {
  // Null mixes a single zero word in place of the id and version pair.
  if (!texture) return Mix(std::uint64_t(0));
  Mix(texture->Internal().id);
  Mix(texture->Internal().version);
}

}  // namespace Engine
