#pragma once
// The feedback player's visible effects, served by the renderer for its
// lifetime (internal to Render): a camera shake moves the camera pass's image,
// a colour flash tints the sprites of its target and the target's children and
// fades back to their own colours, a particle burst emits from the target's
// particle system. Shakes and flashes run on scaled time, or on real time
// when their player says so.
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
  // When an effect started, on its clock (real time when unscaled).
  struct Clock {
    double start;
    bool unscaled;
  };
  struct Shake {
    Clock clock;
    float duration;
    float amplitude;
    int vibrato;
  };
  struct Flash {
    Ref<GameObject> target;
    Color color;
    Clock clock;
    float duration;
  };
  // Share of an effect's duration gone by: 0 at its start, 1 and beyond when done.
  static Clock Now(bool unscaled);
  float Progress(Clock clock, float duration) const;

  std::vector<Shake> _shakes;
  std::vector<Flash> _flashes;
  double _now = 0.0;          // scaled seconds at the last Advance
  double _nowUnscaled = 0.0;  // real seconds at the last Advance
};

}  // namespace Engine
