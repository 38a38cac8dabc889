#pragma once
// An axis-aligned box (in the object's frame) centred on the offset.
//
// A box longer than kMaxPieceSide world units is built from equal pieces no
// longer than that (at most kMaxPieces along a side). The broad phase's tree
// sorts shapes by their boxes: a wall the height of the field sits among
// hundreds of balls' boxes and every ball that moves searches it, so the first
// step after a tripling took twice as long with whole walls. The pieces weigh
// what the whole box weighs and report their touches as the one collider they
// are.
#include <glm/vec2.hpp>
#include <vector>

#include "Engine/Physics/Collider2D.hpp"

namespace Engine {

class BoxCollider2D : public Collider2D {
 public:
  static constexpr float kMaxPieceSide = 4.0f;
  static constexpr int kMaxPieces = 16;  // along a side: a huge box keeps its pieces few
  glm::vec2 size{1.0f, 1.0f};

  void Describe(Fields& fields) override;

 protected:
  void BuildShape(ShapeSink& sink) const override;
};

}  // namespace Engine
