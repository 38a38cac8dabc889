#pragma once
// Where content sits inside a rectangle: labels align their text with it,
// layout groups their children.
#include <glm/vec2.hpp>
#include <string_view>

namespace Engine {

enum class UIAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// The alignment as fractions of the free space: x 0 left .. 1 right, y 0 bottom .. 1 top.
inline glm::vec2 AlignmentFraction(UIAlignment alignment) {
  const int i = static_cast<int>(alignment);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

template <typename E>
struct EnumNames;
template <>
struct EnumNames<UIAlignment> {
  static constexpr std::string_view names[] = {"UpperLeft",  "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                               "MiddleRight", "LowerLeft",  "LowerCenter", "LowerRight"};
};

}  // namespace Engine
