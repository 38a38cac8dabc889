#pragma once
// The feedback player's visible effects, served by the renderer for its
// lifetime (internal to Render): a camera shake moves the camera pass's image,
// a colour flash tints the sprites of its target and the target's children and
// fades back to their own colours, a particle burst emits from the target's
// particle system. Shakes and flashes run on their player's clock, scaled or real.
#include <glm/vec2.hpp>
#include <vector>

#include "Engine/Core/Color.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Engine {

class GameObject;
class SpriteRenderer;

class RenderFeedbacks {
 public:
  RenderFeedbacks();   // installs the effect handlers
  ~RenderFeedbacks();  // removes them
  RenderFeedbacks(const RenderFeedbacks&) = delete;
  RenderFeedbacks& operator=(const RenderFeedbacks&) = delete;

  // Drops finished effects; call once a frame before drawing.
  void Advance();
  // The camera's shake now, in world units (zero when none runs).
  glm::vec2 ShakeOffset() const;
  // The colour to draw a sprite in: its own, or a running flash of it.
  Color TintOf(const SpriteRenderer& sprite) const;

 private:
  struct Timing {
    double start;
    float duration;
    bool unscaled;
  };
  struct Shake {
    Timing timing;
    float amplitude;
    int vibrato;
  };
  struct Flash {
    Timing timing;
    Ref<GameObject> target;
    Color color;
  };
  static double Now(bool unscaledTime);
  // Share of an effect's duration gone by: 0 at its start, 1 and beyond when done.
  float Progress(const Timing& timing) const;

  std::vector<Shake> _shakes;
  std::vector<Flash> _flashes;
  double _now = 0.0;
  double _nowUnscaled = 0.0;
};

}  // namespace Engine
