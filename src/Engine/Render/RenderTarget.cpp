/*
 * Takes drawing calls in screen pixels and either hands them to the backend at once or, while
 * recording, stores them in a FrameRecord. DrawQuad, DrawTexture and the fills reduce to PutRect
 * or DrawGeometry, which make that choice, as do the clip and clear calls. EndRecording compares
 * the new record with the one last shown, replays what is needed through DrawKept and swaps the
 * two. Drawing directly drops the shown record, since it no longer describes the target. Replay
 * uses PutGeometry, PushClipNow and PopClipNow, which skip the choice and so do not record again.
 */
#include "Engine/Render/RenderTarget.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

#include "Engine/Render/FrameRecord.hpp"
#include "Engine/Render/Material.hpp"
#include "Engine/Render/RenderTargetImpl.hpp"
#include "Engine/Render/Shader.hpp"
#include "Engine/Render/TextureImpl.hpp"

namespace Engine {
namespace {

constexpr float kAxisEpsilon = 1e-4f;

// True when the matrix keeps a rectangle in the xy plane axis-aligned on screen.
bool KeepsAxes(const glm::mat4& m) {
  // The tolerance grows with the scale: at 100 pixels per unit on both axes it is about 0.02. A
  // quarter turn has a near-zero diagonal and fails, so it is drawn as triangles.
  const float scale = std::abs(m[0][0]) + std::abs(m[1][1]) + kAxisEpsilon;
  return std::abs(m[0][1]) < kAxisEpsilon * scale && std::abs(m[1][0]) < kAxisEpsilon * scale;
}

glm::vec2 Project(const glm::mat4& m, glm::vec2 p) {
  const glm::vec4 out = m * glm::vec4(p, 0.0f, 1.0f);
  return {out.x, out.y};
}

Rect Bounds(glm::vec2 a, glm::vec2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

RenderTarget::RenderTarget(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
RenderTarget::~RenderTarget() = default;

int RenderTarget::Width() const { return _impl->width; }
int RenderTarget::Height() const { return _impl->height; }
glm::vec2 RenderTarget::Size() const { return {float(_impl->width), float(_impl->height)}; }
bool RenderTarget::IsSoftware() const { return _impl->software; }
const glm::mat4& RenderTarget::View() const { return _impl->view; }
void RenderTarget::SetView(const glm::mat4& view) { _impl->view = view; }

void RenderTarget::DrawQuad(const Quad& q) {
  const glm::mat4 m = _impl->view * q.model;
  const glm::vec2 lo = -q.pivot * q.size, hi = lo + q.size;
  if (q.rotationInvariant) {
    const glm::vec2 centre = Project(m, (lo + hi) * 0.5f);
    // Column lengths give the scale without the rotation, so a turned quad keeps its size and
    // stays upright.
    const glm::vec2 half = glm::vec2(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1]))) * q.size * 0.5f;
    PutRect(q.texture, Bounds(centre - half, centre + half), q.uv, q.color, q.flipX, q.flipY);
    return;
  }
  const glm::vec2 a = Project(m, lo), b = Project(m, hi);
  if (KeepsAxes(m)) {
    // Bounds loses the order of the corners, so a mirroring matrix is turned into a flip; together
    // with a flip already asked for, the two cancel.
    PutRect(q.texture, Bounds(a, b), q.uv, q.color, q.flipX != (b.x < a.x), q.flipY != (b.y < a.y));
    return;
  }
  // Texture v runs down while screen y runs up, so the lower corners take vBottom.
  float u0 = q.uv.x, u1 = q.uv.x + q.uv.w, vTop = q.uv.y, vBottom = q.uv.y + q.uv.h;
  if (q.flipX) std::swap(u0, u1);
  if (q.flipY) std::swap(vTop, vBottom);
  const std::array<Vertex, 4> corners{Vertex{a, q.color, {u0, vBottom}},
                                      Vertex{Project(m, {hi.x, lo.y}), q.color, {u1, vBottom}},
                                      Vertex{b, q.color, {u1, vTop}},
                                      Vertex{Project(m, {lo.x, hi.y}), q.color, {u0, vTop}}};
  static constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
  DrawGeometry(q.texture, corners, kQuadIndices);
}

void RenderTarget::DrawTexture(const Texture& texture, Rect screenRect, Color tint, Rect uv) {
  PutRect(&texture, screenRect, uv, tint, false, false);
}

void RenderTarget::FillRect(Rect screenRect, Color color) { PutRect(nullptr, screenRect, {0, 0, 1, 1}, color, false, false); }

void RenderTarget::PutRect(const Texture* texture, Rect screenRect, Rect uv, Color color, bool flipX, bool flipY) {
  if (Recording()) return _record->AddRect(texture, screenRect, uv, color, flipX, flipY);
  _shown.reset();
  _impl->DrawRect(texture, screenRect, uv, color, flipX, flipY);
}

void RenderTarget::FillScreen(Color color) { FillRect({0, 0, float(Width()), float(Height())}, color); }

void RenderTarget::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (Recording()) return _record->AddGeometry(texture, vertices, indices);
  _shown.reset();
  PutGeometry(texture, vertices, indices);
}

void RenderTarget::PutGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (!texture && _impl->surface && Impl::IsFlat(vertices, indices)) return _impl->FillFlatTriangles(vertices, indices);
  SDL_Texture* sdlTexture = texture ? texture->Internal().Native(_impl->renderer.get()) : nullptr;
  // A texture with no native form for this renderer draws nothing, rather than a plain coloured
  // shape.
  if (texture && !sdlTexture) return;
  std::vector<SDL_Vertex>& converted = _impl->scratch;
  converted.clear();
  const float height = float(_impl->height);
  for (const Vertex& v : vertices)
    converted.push_back(SDL_Vertex{{v.position.x, height - v.position.y},
                                   {v.color.R8(), v.color.G8(), v.color.B8(), v.color.A8()},
                                   {v.uv.x, v.uv.y}});
  _impl->AddGeometry(sdlTexture, converted, indices);
}

void RenderTarget::Blit(const Material& material) {
  // Waiting triangles must reach the frame before the shader reads it; with no shader this flush
  // is all that happens.
  Flush();
  if (const Shader* shader = material.GetShader()) shader->Apply(*this, material);
}

void RenderTarget::PushClip(RectInt r) {
  if (Recording()) return _record->AddPushClip(r);
  PushClipNow(r);
}

void RenderTarget::PopClip() {
  if (Recording()) return _record->AddPopClip();
  PopClipNow();
}

void RenderTarget::PushClipNow(RectInt r) {
  // Batched triangles belong to the old clip, so they go out before it changes.
  Flush();
  if (!_impl->clips.empty()) {
    const RectInt& top = _impl->clips.back();
    const int x0 = std::max(r.x, top.x), y0 = std::max(r.y, top.y);
    const int x1 = std::min(r.x + r.w, top.x + top.w), y1 = std::min(r.y + r.h, top.y + top.h);
    // Inside {0, 0, 100, 100}, a clip of {80, 50, 40, 40} becomes {80, 50, 20, 40}; rectangles
    // that do not meet give size zero, not a negative one.
    r = {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
  }
  _impl->clips.push_back(r);
  _impl->ApplyClip();
}

void RenderTarget::PopClipNow() {
  if (_impl->clips.empty()) return;
  Flush();
  _impl->clips.pop_back();
  _impl->ApplyClip();
}

void RenderTarget::Flush() { _impl->FlushBatch(); }

void RenderTarget::Clear(Color color) {
  if (Recording()) return _record->AddClear(color);
  _shown.reset();
  _impl->Clear(color);
}

void RenderTarget::ClearGradient(Color top, Color bottom) {
  if (Recording()) return _record->AddGradient(top, bottom);
  _shown.reset();
  _impl->ClearGradient(top, bottom);
}

void RenderTarget::BeginRecording() {
  if (!_record) _record = std::make_unique<FrameRecord>();
  _record->Begin(_impl->width, _impl->height, _impl->layout);
  _recording = true;
  _drawnUpTo = 0;
}

bool RenderTarget::EndRecording(bool force) {
  if (!_recording) return false;
  const bool drawnBefore = _drawnUpTo > 0;  // pixels were read: the frame is half drawn already
  FrameRecord::Change change = _record->ChangesFrom(_shown.get());
  // Only a target with its own surface is redrawn in part. Once pixels were read, earlier calls
  // are already on the target, so the rest must follow without the extra clip, and the frame
  // counts as drawn even when its calls match the last.
  if (force || drawnBefore || !_impl->surface) change.whole = change.any = change.any || force || drawnBefore;
  _drawnWhole = change.whole;
  _drawnPart = change.part;
  if (change.any && !change.whole) {
    // Recorded clips are intersected with this one, so they cannot widen it.
    PushClipNow(change.part);
    DrawKept();
    PopClipNow();
  } else if (change.any) {
    DrawKept();
  }
  _recording = false;
  // The record just handled now describes the target; the older one, if there is one, is reused by
  // the next recording, which resets it through Begin.
  std::swap(_record, _shown);
  return change.any;
}

void RenderTarget::DrawKept() {
  using Kind = FrameRecord::Command::Kind;
  const std::vector<FrameRecord::Command>& commands = _record->Commands();
  // _drawnUpTo outlives the call, so a second pixel read or EndRecording continues after the last
  // call done and nothing blends twice.
  for (; _drawnUpTo < commands.size(); ++_drawnUpTo) {
    const FrameRecord::Command& c = commands[_drawnUpTo];
    switch (c.kind) {
      case Kind::Rect: _impl->DrawRect(c.texture, c.rect, c.uv, c.color, c.flipX, c.flipY); break;
      case Kind::Geometry: PutGeometry(c.texture, _record->VerticesOf(c), _record->IndicesOf(c)); break;
      case Kind::Clear: _impl->Clear(c.color); break;
      case Kind::Gradient: _impl->ClearGradient(c.color, c.bottom); break;
      case Kind::PushClip: PushClipNow(c.clip); break;
      case Kind::PopClip: PopClipNow(); break;
    }
  }
  _impl->FlushBatch();
}

Image RenderTarget::ReadPixels() {
  if (Recording()) DrawKept();
  Flush();
  Image image{Width(), Height(), std::vector<std::uint8_t>(std::size_t(Width()) * Height() * 4)};
  SDL_RenderReadPixels(_impl->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), Width() * 4);
  return image;
}

Color RenderTarget::ReadPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return Color::Clear();
  if (Recording()) DrawKept();
  Flush();
  std::uint8_t p[4] = {0, 0, 0, 0};
  // SDL reads by target pixels, not by viewport ones; a surface holds the letterbox alone.
  const Letterbox origin = _impl->surface ? Letterbox{} : _impl->viewport;
  // Row 0 is the bottom here but the top in SDL: with a height of 720, y 0 reads the row 719 below
  // the origin.
  const SDL_Rect rect{origin.x + x, origin.y + Height() - 1 - y, 1, 1};
  SDL_RenderReadPixels(_impl->renderer.get(), &rect, SDL_PIXELFORMAT_RGBA32, p, 4);
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

}  // namespace Engine
