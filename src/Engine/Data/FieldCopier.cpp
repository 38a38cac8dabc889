/*
 * Copies designer fields between components through type-erased FieldRefs. As the target describes
 * itself, Visit pairs each field with the next one in the source list, and CopyValue copies it by
 * kind, calling itself for list elements. The position in the source list is never reset, so a
 * copier serves one target.
 */
#include "Engine/Data/FieldCopier.hpp"

namespace Engine {
namespace {
using Kind = FieldRef::Kind;

template <typename T>
void Assign(const FieldRef& from, const FieldRef& to) {
  *static_cast<T*>(to.value) = *static_cast<const T*>(from.value);
}

// A copied number brought inside the field's range, as loading would demand.
float Inside(float value, const FieldRef& field) {
  // The kind's range comes first and turns NaN into 0; under a declared AtLeast(1) that 0 then
  // becomes 1.
  return static_cast<float>(field.range.Clamp(KindRange(field.kind).Clamp(value)));
}

template <typename Vector>
void AssignInside(const FieldRef& from, const FieldRef& to) {
  Vector value = *static_cast<const Vector*>(from.value);
  for (int i = 0; i < Vector::length(); ++i) value[i] = Inside(value[i], to);
  *static_cast<Vector*>(to.value) = value;
}

// An original missing from the map lies outside the copy and is kept. The map is untyped, so keys
// and copies must have been stored from T pointers, here GameObject or the Component base, or the
// cast back is wrong.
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
  // A field of another kind is skipped, but its place is used up, so later pairs stay aligned.
  if (from.kind == field.kind) CopyValue(from, field, _map);
}

void FieldCopier::CopyValue(const FieldRef& from, const FieldRef& to, const CopyMap& map) {
  switch (from.kind) {
    case Kind::Bool: return Assign<bool>(from, to);
    case Kind::Int:
      *static_cast<int*>(to.value) = static_cast<int>(to.range.Clamp(*static_cast<const int*>(from.value)));
      return;
    case Kind::Float: *static_cast<float*>(to.value) = Inside(*static_cast<const float*>(from.value), to); return;
    case Kind::String: return Assign<std::string>(from, to);
    case Kind::Vec2: return AssignInside<glm::vec2>(from, to);
    case Kind::Vec3: return AssignInside<glm::vec3>(from, to);
    case Kind::Color: {
      const Color& c = *static_cast<const Color*>(from.value);
      *static_cast<Color*>(to.value) = Color(Inside(c.r, to), Inside(c.g, to), Inside(c.b, to), Inside(c.a, to));
      return;
    }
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
    // The target is resized first, so that element views point into its final storage.
    case Kind::List: {
      const std::size_t size = from.listSize(from.value);
      to.listResize(to.value, size);
      for (std::size_t i = 0; i < size; ++i) {
        FieldRef element = to.listElement(to.value, i);
        // listElement builds a new view without the declared range, so the list's range is handed
        // down; otherwise elements would get only their kind's limits.
        element.range = to.range;
        CopyValue(from.listElement(from.value, i), element, map);
      }
      return;
    }
  }
}

}  // namespace Engine
