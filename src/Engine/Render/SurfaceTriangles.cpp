// Plain-coloured triangles filled straight into the offscreen surface, a row
// span at a time: the software renderer's own triangles interpolate colour and
// blend pixel by pixel, several times dearer for the small, many triangles of
// particles and trails.
#include <algorithm>
#include <cmath>

#include "Engine/Render/RenderTargetImpl.hpp"

namespace Engine {
namespace {

struct Point {
  float x, y;
};

float Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

}  // namespace

bool RenderTarget::Impl::IsFlat(std::span<const Vertex> vertices, std::span<const int> indices) {
  const std::size_t count = indices.empty() ? vertices.size() : indices.size();
  if (count % 3 != 0) return false;
  for (int i : indices)
    if (i < 0 || std::size_t(i) >= vertices.size()) return false;  // left to the renderer, which refuses it
  auto at = [&](std::size_t i) -> const Vertex& { return vertices[indices.empty() ? i : std::size_t(indices[i])]; };
  for (std::size_t i = 0; i < count; i += 3)
    if (!(at(i).color == at(i + 1).color && at(i).color == at(i + 2).color)) return false;
  return true;
}

void RenderTarget::Impl::FillFlatTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
  FlushBatch();
  SDL_RenderFlush(renderer.get());
  const RectInt area = VisiblePart({0, 0, width, height});
  if (area.w <= 0 || area.h <= 0) return;
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  const std::size_t count = indices.empty() ? vertices.size() : indices.size();
  auto at = [&](std::size_t i) -> const Vertex& { return vertices[indices.empty() ? i : std::size_t(indices[i])]; };
  for (std::size_t i = 0; i + 2 < count; i += 3) {
    const Color c = at(i).color;
    if (c.A8() == 0) continue;
    // Rows run down from the top: y flips.
    std::array<Point, 3> p{};
    for (std::size_t k = 0; k < 3; ++k) p[k] = {at(i + k).position.x, float(height) - at(i + k).position.y};
    const float twiceArea = Cross(p[0], p[1], p[2]);
    if (!(std::abs(twiceArea) > 1e-6f)) continue;  // degenerate, or not a number
    if (twiceArea < 0) std::swap(p[1], p[2]);
    const Uint32 colour = Uint32(c.A8()) << 24 | Uint32(c.R8()) << 16 | Uint32(c.G8()) << 8 | c.B8();
    const float top = std::min({p[0].y, p[1].y, p[2].y}), bottom = std::max({p[0].y, p[1].y, p[2].y});
    const int y0 = std::max(area.y, int(std::ceil(top - 0.5f)));
    const int y1 = std::min(area.y + area.h, int(std::ceil(bottom - 0.5f)));
    for (int y = y0; y < y1; ++y) {
      // The row's pixel centres inside all three edges: [lo, hi).
      const float cy = float(y) + 0.5f;
      float lo = float(area.x), hi = float(area.x + area.w);
      bool empty = false;
      for (std::size_t k = 0; k < 3 && !empty; ++k) {
        const Point a = p[k], b = p[(k + 1) % 3];
        const float dx = b.x - a.x, dy = b.y - a.y;
        if (dy == 0.0f) {
          empty = dx * (cy - a.y) < 0.0f;
          continue;
        }
        const float cross = a.x + dx * (cy - a.y) / dy;
        if (dy > 0.0f) hi = std::min(hi, cross);
        else lo = std::max(lo, cross);
      }
      if (empty) continue;
      const int x0 = std::max(area.x, int(std::ceil(lo - 0.5f)));
      const int x1 = std::min(area.x + area.w, int(std::ceil(hi - 0.5f)));
      if (x1 <= x0) continue;
      Uint32* row = reinterpret_cast<Uint32*>(pixels + std::size_t(y) * surface->pitch);
      BlendSpan(colour, row + x0, x1 - x0);
    }
  }
}

}  // namespace Engine
