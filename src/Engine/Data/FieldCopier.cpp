#include "Engine/Data/FieldCopier.hpp"

namespace Engine {
namespace {
using Kind = FieldRef::Kind;

template <typename T>
void Assign(const FieldRef& from, const FieldRef& to) {
  *static_cast<T*>(to.value) = *static_cast<const T*>(from.value);
}

template <typename T>
T* Mapped(T* original, const CopyMap& map) {
  if (!original) return nullptr;
  auto it = map.find(original);
  return it == map.end() ? original : static_cast<T*>(it->second);
}
}  // namespace

void FieldCopier::Visit(std::string_view, const FieldRef& field) {
  // Same type, same Describe: the fields line up one to one.
  if (_next >= _source.Items().size()) return;
  const FieldRef& from = _source.Items()[_next++];
  if (from.kind == field.kind) CopyValue(from, field, _map);
}

void FieldCopier::CopyValue(const FieldRef& from, const FieldRef& to, const CopyMap& map) {
  switch (from.kind) {
    case Kind::Bool: return Assign<bool>(from, to);
    case Kind::Int: return Assign<int>(from, to);
    case Kind::Float: return Assign<float>(from, to);
    case Kind::String: return Assign<std::string>(from, to);
    case Kind::Vec2: return Assign<glm::vec2>(from, to);
    case Kind::Vec3: return Assign<glm::vec3>(from, to);
    case Kind::Color: return Assign<Color>(from, to);
    case Kind::LayerMask: return Assign<LayerMask>(from, to);
    case Kind::Template: return Assign<TemplateRef>(from, to);
    case Kind::Enum: return to.setEnum(to.value, from.getEnum(from.value));
    case Kind::Asset: to.setAsset(to.value, from.getAsset(from.value)); return;
    case Kind::Object: {
      GameObject* target = static_cast<const Ref<GameObject>*>(from.value)->Get();
      static_cast<Ref<GameObject>*>(to.value)->Reset(Mapped(target, map));
      return;
    }
    case Kind::Component: to.setComponent(to.value, Mapped(from.getComponent(from.value), map)); return;
    case Kind::List: {
      const std::size_t size = from.listSize(from.value);
      to.listResize(to.value, size);
      for (std::size_t i = 0; i < size; ++i)
        CopyValue(from.listElement(from.value, i), to.listElement(to.value, i), map);
      return;
    }
  }
}

}  // namespace Engine
