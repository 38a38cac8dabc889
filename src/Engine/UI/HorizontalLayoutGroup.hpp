#pragma once
// Lays the active children out side by side, left to right in sibling order,
// `spacing` apart inside the padding; the row and each child are aligned in the
// free space by childAlignment. Children keep their own sizes.
#include "Engine/UI/LayoutGroup.hpp"

namespace Engine {

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;

  void Arrange(glm::vec2 size) override;
  void Describe(Fields& fields) override;
};

}  // namespace Engine
