#include "Engine/UI/Label.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::Label, "Engine.Label", 0)

namespace Engine {

std::vector<TextSpan> Label::Spans() const {
  if (!richText) return _text.empty() ? std::vector<TextSpan>{} : std::vector<TextSpan>{{_text, color}};
  return ParseRichText(_text, color);
}

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Field("text", _text);
  fields.Field("fontSize", fontSize);
  fields.Field("alignment", alignment);
  fields.Field("richText", richText);
}

}  // namespace Engine
