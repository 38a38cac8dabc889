#include "Engine/UI/UIImage.hpp"

#include <algorithm>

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

void UIImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Field("type", type);
  fields.Field("fillMethod", fillMethod);
  fields.Field("fillOrigin", fillOrigin);
  fields.Field("fillAmount", fillAmount);
}

}  // namespace Engine
