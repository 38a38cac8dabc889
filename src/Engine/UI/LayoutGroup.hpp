#pragma once
// Base of the components that place their object's children. The layout runs
// Arrange on an object's enabled groups before it places the children, so the
// group's anchored positions take effect in the same pass. Inactive children
// and children without a rectangle take no place.
#include <glm/vec2.hpp>
#include <vector>

#include "Engine/Scene/Component.hpp"
#include "Engine/UI/UIAlignment.hpp"

namespace Engine {

class LayoutGroup : public Component {
 public:
  float paddingLeft = 0.0f;
  float paddingRight = 0.0f;
  float paddingTop = 0.0f;
  float paddingBottom = 0.0f;
  UIAlignment childAlignment = UIAlignment::UpperLeft;

  // Places the children inside a rectangle of the given size (the object's own).
  virtual void Arrange(glm::vec2 size) = 0;
  void Describe(Fields& fields) override;

 protected:
  std::vector<Engine::GameObject*> ArrangedChildren() const;
  // Sets the child's anchors and pivot-relative position so that its rectangle's
  // top-left corner lands at topLeft, measured from the parent's top-left (y down).
  static void PlaceChild(Engine::GameObject& child, glm::vec2 topLeft);
};

}  // namespace Engine
