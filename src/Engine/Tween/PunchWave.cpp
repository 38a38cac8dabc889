#include "Engine/Tween/PunchWave.hpp"

#include <algorithm>
#include <cmath>

#include "Engine/Tween/Ease.hpp"

namespace Engine {

namespace {

// Extreme k of the wave (1-based): swings out at odd k, back at even k; 0
// before the first swing and after the last one. A swing out and the
// backswing after it share one size, and the sizes shrink pair by pair.
float Peak(int k, int swings, float elasticity) {
  if (k <= 0 || k > swings) return 0.0f;
  const int pairs = (swings + 1) / 2;
  const float size = 1.0f - static_cast<float>((k - 1) / 2) / static_cast<float>(pairs);
  return k % 2 == 1 ? size : -size * elasticity;
}

}  // namespace

float PunchWave(float t, int vibrato, float elasticity) {
  if (!(t > 0.0f) || t >= 1.0f) return 0.0f;
  const int swings = std::max(vibrato, 1);
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  // swings + 1 equal legs: rest -> first peak -> ... -> last peak -> rest.
  const float legs = t * static_cast<float>(swings + 1);
  const int leg = std::min(static_cast<int>(legs), swings);
  const float u = legs - static_cast<float>(leg);
  // The first leg leaves rest at full speed; the others turn smoothly at each peak.
  const float shaped = leg == 0 ? Evaluate(Ease::OutSine, u) : Evaluate(Ease::InOutSine, u);
  const float from = Peak(leg, swings, elasticity);
  const float to = Peak(leg + 1, swings, elasticity);
  return from + (to - from) * shaped;
}

}  // namespace Engine
