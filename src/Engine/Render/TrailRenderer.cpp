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
  if (_count > 0 && glm::distance(at, Point(0)) > breakDistance) Restart();
  _newest = (_newest + 1) % kMaxPoints;
  _points[std::size_t(_newest)] = at;
  _count = std::min(_count + 1, std::clamp(points, 2, kMaxPoints));
}

glm::vec2 TrailRenderer::Point(int i) const {
  return _points[std::size_t((_newest - i + kMaxPoints) % kMaxPoints)];
}

void TrailRenderer::Draw(RenderTarget& target) const {
  if (_count < 2) return;
  const glm::mat4& view = target.View();
  const float halfWidth = 0.5f * width * glm::length(glm::vec3(view[0]));
  std::array<Vertex, 2 * kMaxPoints> vertices;
  std::array<int, 6 * (kMaxPoints - 1)> indices;
  const int last = _count - 1;
  for (int i = 0; i < _count; ++i) {
    const glm::vec2 p(view * glm::vec4(Point(i), 0.0f, 1.0f));
    // Across the strip: square to the way it runs at this point.
    const glm::vec2 along = Point(std::max(i - 1, 0)) - Point(std::min(i + 1, last));
    const float length = glm::length(along);
    const glm::vec2 across = length > 1e-6f ? glm::vec2(-along.y, along.x) / length : glm::vec2(0.0f);
    const float left = 1.0f - float(i) / float(last);  // 1 at the object, 0 at the tail
    Color c = color;
    c.a *= left;
    vertices[std::size_t(2 * i)] = {p + across * halfWidth * left, c};
    vertices[std::size_t(2 * i + 1)] = {p - across * halfWidth * left, c};
  }
  for (int i = 0; i < last; ++i) {
    const int a = 2 * i;
    const std::array<int, 6> quad{a, a + 1, a + 2, a + 1, a + 3, a + 2};
    std::copy(quad.begin(), quad.end(), indices.begin() + 6 * i);
  }
  target.DrawGeometry(nullptr, std::span(vertices.data(), std::size_t(2 * _count)),
                      std::span(indices.data(), std::size_t(6 * last)));
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::TrailRenderer, "Engine.TrailRenderer", 0)
