/*
 * Maps easing curves to names and back, and evaluates them through the tweeny library. The enum
 * value doubles as the index into the name table, so enum and table must keep the same order. The
 * default ease is shared, unsynchronized state that TweenManager::Start reads for each tween it
 * makes.
 */
#include "Engine/Tween/Ease.hpp"

#include <iterator>
#include <tweeny/easing.h>

namespace Engine {

namespace {

constexpr auto& kNames = EnumNames<Ease>::names;
// InOutBounce is 30, so 31 names are required. This catches a missing or extra name, not two
// swapped ones, and relies on InOutBounce staying last.
static_assert(std::size(kNames) == static_cast<std::size_t>(Ease::InOutBounce) + 1);

template <typename Curve>
float Run(const Curve& curve, float t) {
  // Running from 0 to 1 makes the result the progress itself.
  return curve.run(t, 0.0f, 1.0f);
}

}  // namespace

std::string_view ToString(Ease ease) {
  // A negative value wraps to a huge index, so the one bound check covers both sides.
  const auto index = static_cast<std::size_t>(ease);
  return index < std::size(kNames) ? kNames[index] : std::string_view("Unknown");
}

// Matches exactly, case included; on failure the caller's ease is left as it was.
bool TryParseEase(std::string_view name, Ease& ease) {
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (kNames[i] != name) continue;
    ease = static_cast<Ease>(i);
    return true;
  }
  return false;
}

float Evaluate(Ease ease, float t) {
  // The curves are not all exact at their ends (the exponential ones miss by
  // 2^-10), so the ends are pinned.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  using E = tweeny::easing;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Run(E::sinusoidalIn, t);
    case Ease::OutSine: return Run(E::sinusoidalOut, t);
    case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
    case Ease::InQuad: return Run(E::quadraticIn, t);
    case Ease::OutQuad: return Run(E::quadraticOut, t);
    case Ease::InOutQuad: return Run(E::quadraticInOut, t);
    case Ease::InCubic: return Run(E::cubicIn, t);
    case Ease::OutCubic: return Run(E::cubicOut, t);
    case Ease::InOutCubic: return Run(E::cubicInOut, t);
    case Ease::InQuart: return Run(E::quarticIn, t);
    case Ease::OutQuart: return Run(E::quarticOut, t);
    case Ease::InOutQuart: return Run(E::quarticInOut, t);
    case Ease::InQuint: return Run(E::quinticIn, t);
    case Ease::OutQuint: return Run(E::quinticOut, t);
    case Ease::InOutQuint: return Run(E::quinticInOut, t);
    case Ease::InExpo: return Run(E::exponentialIn, t);
    case Ease::OutExpo: return Run(E::exponentialOut, t);
    case Ease::InOutExpo: return Run(E::exponentialInOut, t);
    case Ease::InCirc: return Run(E::circularIn, t);
    case Ease::OutCirc: return Run(E::circularOut, t);
    case Ease::InOutCirc: return Run(E::circularInOut, t);
    case Ease::InElastic: return Run(E::elasticIn, t);
    case Ease::OutElastic: return Run(E::elasticOut, t);
    case Ease::InOutElastic: return Run(E::elasticInOut, t);
    case Ease::InBack: return Run(E::backIn, t);
    case Ease::OutBack: return Run(E::backOut, t);
    case Ease::InOutBack: return Run(E::backInOut, t);
    case Ease::InBounce: return Run(E::bounceIn, t);
    case Ease::OutBounce: return Run(E::bounceOut, t);
    case Ease::InOutBounce: return Run(E::bounceInOut, t);
  }
  // Reached only by a value outside the enum, which then moves linearly.
  return t;
}

namespace {
Ease defaultEase = Ease::OutQuad;
}  // namespace

Ease DefaultEase() { return defaultEase; }
// Affects tweens started later; running ones keep the ease copied into their state.
void SetDefaultEase(Ease ease) { defaultEase = ease; }

}  // namespace Engine
