#include "Engine/UI/UIImage.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::UIImage, "Engine.UIImage", 0)

namespace Engine {

float UIImage::VisibleAmount() const { return type == Type::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f; }

UIRect UIImage::FilledRect(const UIRect& local) const {
  if (type != Type::Filled || fillMethod == FillMethod::Radial360) return local;
  const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  const float length = (local.max[axis] - local.min[axis]) * VisibleAmount();
  UIRect r = local;
  if (fillOrigin == 0) r.max[axis] = local.min[axis] + length;
  else r.min[axis] = local.max[axis] - length;
  return r;
}

std::vector<glm::vec2> UIImage::RadialFan(const UIRect& local) const {
  const float amount = VisibleAmount();
  if (amount <= 0.0f) return {};
  const glm::vec2 centre = local.Center(), half = local.Size() * 0.5f;
  // A direction clockwise from the top, out to the edge of the square [-1, 1]^2, then onto the rectangle.
  const auto edgePoint = [&](float turns) {
    const float angle = turns * 2.0f * std::numbers::pi_v<float>;
    const glm::vec2 direction{std::sin(angle), std::cos(angle)};
    return centre + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * half;
  };
  std::vector<glm::vec2> fan{centre, edgePoint(0.0f)};
  for (float corner = 0.125f; corner < amount; corner += 0.25f) fan.push_back(edgePoint(corner));
  fan.push_back(edgePoint(amount));
  return fan;
}

void UIImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Field("type", type);
  fields.Field("fillMethod", fillMethod);
  fields.Field("fillOrigin", fillOrigin);
  fields.Field("fillAmount", fillAmount);
}

}  // namespace Engine
