/*
 * Records the object's position at each update in a fixed ring and, when drawn, joins the held
 * positions into quads that taper and fade. Restarting only resets the count and index, so old
 * entries stay in the ring but are no longer drawn. After a restart it takes two updates before
 * Draw has a segment to show.
 */
#include "Engine/Render/TrailRenderer.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "Engine/Data/Fields.hpp"
#include "Engine/Render/RenderTarget.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {

void TrailRenderer::Describe(Fields& fields) {
  fields.Field("points", points, Range::Between(2, kMaxPoints));
  fields.Field("width", width, Range::AtLeast(0));
  fields.Field("color", color);
  fields.Field("breakDistance", breakDistance, Range::Above(0));
  fields.Field("sortingOrder", sortingOrder);
}

void TrailRenderer::OnEnable() { Restart(); }

void TrailRenderer::Restart() {
  _count = 0;
  _newest = 0;
}

void TrailRenderer::OnUpdate() {
  const glm::vec2 at(Transform().Position());
  // Tested before the new position is stored, while Point(0) is still the previous one; a jump
  // leaves a count of one.
  if (_count > 0 && glm::distance(at, Point(0)) > breakDistance) Restart();
  _newest = (_newest + 1) % kMaxPoints;
  _points[std::size_t(_newest)] = at;
  // Code can set the public field past its described range; a count above kMaxPoints would overrun
  // the arrays in Draw.
  _count = std::min(_count + 1, std::clamp(points, 2, kMaxPoints));
}

glm::vec2 TrailRenderer::Point(int i) const {
  // Adding kMaxPoints keeps the remainder from going negative: _newest 1 and i 3 give slot 6.
  return _points[std::size_t((_newest - i + kMaxPoints) % kMaxPoints)];
}

// Each segment is one colour, the fade of its middle: plain-coloured
// triangles are the offscreen renderer's cheap ones.
void TrailRenderer::Draw(RenderTarget& target) const {
  if (_count < 2) return;
  const glm::mat4& view = target.View();
  const float halfWidth = 0.5f * width * glm::length(glm::vec3(view[0]));
  const int last = _count - 1;
  std::array<glm::vec2, kMaxPoints> left, right;  // the strip's two edges, in screen pixels
  for (int i = 0; i < _count; ++i) {
    const glm::vec2 p(view * glm::vec4(Point(i), 0.0f, 1.0f));
    // Across the strip: square to the way it runs at this point.
    const glm::vec2 along = Point(std::max(i - 1, 0)) - Point(std::min(i + 1, last));
    const float length = glm::length(along);
    // Positions repeat while the object rests; a zero offset avoids dividing by zero and pinches
    // the strip there.
    const glm::vec2 across = length > 1e-6f ? glm::vec2(-along.y, along.x) / length : glm::vec2(0.0f);
    const float half = halfWidth * (1.0f - float(i) / float(last));  // narrowing to a point at the tail
    left[std::size_t(i)] = p + across * half;
    right[std::size_t(i)] = p - across * half;
  }
  std::array<Vertex, 4 * (kMaxPoints - 1)> vertices;
  std::array<int, 6 * (kMaxPoints - 1)> indices;
  for (int i = 0; i < last; ++i) {
    Color c = color;
    // Five points make four segments, with 0.875, 0.625, 0.375 and 0.125 of the alpha.
    c.a *= 1.0f - (float(i) + 0.5f) / float(last);
    const std::size_t v = std::size_t(4 * i), n = std::size_t(i);
    vertices[v] = {left[n], c};
    vertices[v + 1] = {right[n], c};
    vertices[v + 2] = {left[n + 1], c};
    vertices[v + 3] = {right[n + 1], c};
    const int a = 4 * i;
    const std::array<int, 6> quad{a, a + 1, a + 2, a + 1, a + 3, a + 2};
    std::copy(quad.begin(), quad.end(), indices.begin() + 6 * i);
  }
  target.DrawGeometry(nullptr, std::span(vertices.data(), std::size_t(4 * last)),
                      std::span(indices.data(), std::size_t(6 * last)));
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::TrailRenderer, "Engine.TrailRenderer", 0)
