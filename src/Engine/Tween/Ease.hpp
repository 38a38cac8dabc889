#pragma once
// Easing curves for tweens. Designer data names them by member name
// ("InOutSine"); the project's default ease is a project setting, handed over
// when the project file loads.
#include <string_view>

namespace Engine {

template <typename E>
struct EnumNames;

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

template <>
struct EnumNames<Ease> {
  static constexpr std::string_view names[] = {
      "Linear",
      "InSine", "OutSine", "InOutSine",
      "InQuad", "OutQuad", "InOutQuad",
      "InCubic", "OutCubic", "InOutCubic",
      "InQuart", "OutQuart", "InOutQuart",
      "InQuint", "OutQuint", "InOutQuint",
      "InExpo", "OutExpo", "InOutExpo",
      "InCirc", "OutCirc", "InOutCirc",
      "InElastic", "OutElastic", "InOutElastic",
      "InBack", "OutBack", "InOutBack",
      "InBounce", "OutBounce", "InOutBounce",
  };
};

std::string_view ToString(Ease ease);
bool TryParseEase(std::string_view name, Ease& ease);

// The eased progress for t in [0, 1]: 0 at 0 and 1 at 1; back and elastic
// curves leave [0, 1] in between.
float Evaluate(Ease ease, float t);

// The ease of tweens that name none: OutQuad until the project settings hand
// theirs over. Main thread only.
Ease DefaultEase();
void SetDefaultEase(Ease ease);

}  // namespace Engine
