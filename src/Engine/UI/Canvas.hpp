#pragma once
// The root of a screen-space UI tree. Each frame the event system places the
// canvas over the screen, scaled from the project's reference resolution, and
// lays out everything below it. Canvases draw in the renderer's overlay pass
// in ascending sortingOrder (ties in the order they were enabled); inside one,
// sibling order is draw order. A canvas belongs on a root object.
#include <glm/vec2.hpp>

#include "Engine/Render/DrawerList.hpp"
#include "Engine/Scene/Component.hpp"

namespace Engine {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  float matchWidthOrHeight = 0.0f;  // 0 scales with the width, 1 with the height

  // Screen pixels per canvas unit since the last layout.
  float ScaleFactor() const { return _scaleFactor; }
  // Places the canvas over a screen of the given size and lays it out.
  void Apply(glm::vec2 screenSize);
  // Draws every active graphic below the canvas, clipped by the masks above it
  // (laid out again first when the target's size changed since the last layout).
  void Draw(RenderTarget& target);

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _scaleFactor = 1.0f;
  glm::vec2 _screenSize{0.0f};  // of the last layout
  DrawerHandle _drawer;
};

}  // namespace Engine
