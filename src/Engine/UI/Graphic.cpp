/*
 * Combines a graphic's colour factors for drawing and exposes its designer fields, which leave out
 * the state tint.
 */
#include "Engine/UI/Graphic.hpp"

#include "Engine/Data/Fields.hpp"

namespace Engine {

Color Graphic::DrawColor(float groupAlpha) const {
  Color c = color * _stateTint;
  c.a *= groupAlpha;
  return c;
}

void Graphic::Describe(Fields& fields) {
  fields.Field("color", color);
  fields.Field("raycastTarget", raycastTarget);
}

}  // namespace Engine
