#pragma once
// The rectangle a UI object occupies inside its parent's rectangle. Values are
// in canvas units (the reference resolution); the UI toolkit lays them out.
#include <glm/vec2.hpp>

namespace Engine {

struct RectTransform {
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
};

}  // namespace Engine
