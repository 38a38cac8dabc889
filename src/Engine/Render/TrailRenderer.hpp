#pragma once
// A short streak behind a moving object: the positions of its last few
// frames joined into a strip that narrows from `width` at the object to a
// point and fades from `color` to transparent. Cheap enough for hundreds of
// balls: a few plain-coloured triangles each, which the offscreen renderer
// fills a row span at a time (RenderTarget::DrawGeometry).
//
// The trail starts afresh whenever the object is enabled (a pooled ball
// taken out again leaves no streak back to where it was put away) and when
// it jumps further in one frame than `breakDistance`.
#include <array>
#include <glm/vec2.hpp>

#include "Engine/Core/Color.hpp"
#include "Engine/Scene/Component.hpp"

namespace Engine {

class RenderTarget;

class TrailRenderer : public Component {
 public:
  static constexpr int kMaxPoints = 8;

  int points = 5;             // positions kept, this frame's included (2 to kMaxPoints)
  float width = 0.2f;         // world units, at the object
  Color color = Color::White();
  float breakDistance = 1.5f;  // world units in one frame
  int sortingOrder = 0;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnUpdate() override;

  // The positions held, newest first; fewer than `points` just after a start.
  int PointCount() const { return _count; }
  glm::vec2 Point(int i) const;

  void Draw(RenderTarget& target) const;

 private:
  void Restart();

  std::array<glm::vec2, kMaxPoints> _points{};  // a ring, _newest the latest
  int _newest = 0;
  int _count = 0;
};

}  // namespace Engine
