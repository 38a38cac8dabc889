#pragma once
// Designer fields. A component or asset lists its fields once, in Describe:
//
//   void Ball::Describe(Engine::Fields& fields) {
//     fields.Field("mainSpeed", mainSpeed);
//     fields.Field("ballTemplate", ballTemplate);
//   }
//
// and that one list serves loading from JSON, copying a live object and
// remapping references inside a copy. Supported kinds: bool, int, float,
// std::string, enums with EnumNames, glm::vec2, glm::vec3, Color, LayerMask, std::vector
// of any of these, Ref<GameObject>, Ref<T> to components or interfaces,
// TemplateRef and AssetRef<T>.
//
// A field may say which values it accepts (FieldRange.hpp), one rule or more:
// a number its range, a string the file under assets/ or the thing it names,
// a list what it demands of itself, a template what its root carries:
//   fields.Field("radius", radius, Engine::Range::AtLeast(0));
//   fields.Field("sprite", sprite, Engine::AssetFile::Image);
//   fields.Field("walletID", walletID, Engine::Names::IdOf("wallet"));
//   fields.Field("levels", levels, Engine::ListRule{.notEmpty = true}, Engine::TemplateWith<Level>("a level"));
// A rule between fields follows them, as a check on the values just read:
//   fields.Check("maxValue", minValue <= maxValue, "expected a number at least minValue");
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Color.hpp"
#include "Engine/Data/Asset.hpp"
#include "Engine/Data/FieldRange.hpp"
#include "Engine/Data/TemplateRef.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/LayerMask.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Engine {

class Component;
class GameObject;

// Member names of an enum whose values run 0..N-1, for loading by name:
//   template <> struct Engine::EnumNames<GameState> { static constexpr std::string_view names[] = {...}; };
// An enum with other values lists them too, in the order of its names:
//   static constexpr ActionButtonType values[] = {ActionButtonType::None, ..., ActionButtonType::WinGame};
template <typename E>
struct EnumNames;

// A type-erased view of one field.
struct FieldRef {
  enum class Kind { Bool, Int, Float, String, Vec2, Vec3, Color, LayerMask, Enum, List, Object, Component, Template, Asset };
  Kind kind;
  void* value;
  // Numbers (and the elements of lists of them): the values accepted; see KindRange for the default.
  Range range{};
  // Strings (and lists of them): the file they name under assets/, if any, or what else they name.
  AssetFileRule file{};
  Names names{};
  // Lists: what the list demands as a whole. Templates (and lists of them): what the root carries.
  ListRule list{};
  TemplateRule templateRule{};
  // Enum
  std::span<const std::string_view> enumNames{};
  int (*getEnum)(const void*) = nullptr;
  void (*setEnum)(void*, int) = nullptr;
  int (*enumValue)(std::size_t nameIndex) = nullptr;  // the value of the member named enumNames[i]
  // List
  std::size_t (*listSize)(const void*) = nullptr;
  void (*listResize)(void*, std::size_t) = nullptr;
  FieldRef (*listElement)(void*, std::size_t) = nullptr;
  // Component and asset references: type checks and access through the base class
  const char* targetType = "";
  Engine::Component* (*getComponent)(const void*) = nullptr;
  bool (*setComponent)(void*, Engine::Component*) = nullptr;  // false when the type does not fit
  Engine::Asset* (*getAsset)(const void*) = nullptr;
  bool (*setAsset)(void*, Engine::Asset*) = nullptr;
};

template <typename T>
FieldRef MakeFieldRef(T& value);

// The range a field has when it declares none: floats (and vectors) finite and
// within a float, colour channels from 0 to 1, anything else unlimited. A
// declared range holds on top of it.
Range KindRange(FieldRef::Kind kind);

class Fields {
 public:
  virtual ~Fields() = default;
  template <typename T, typename... Rules>
  void Field(std::string_view name, T& value, const Rules&... rules) {
    FieldRef field = MakeFieldRef(value);
    (Apply(field, rules), ...);
    Visit(name, field);
  }
  // A rule between fields, given after them: when ok is false, loading reports
  // "out of range: " + message at the field named.
  void Check(std::string_view name, bool ok, std::string_view message) { VisitCheck(name, ok, message); }

 protected:
  virtual void Visit(std::string_view name, const FieldRef& field) = 0;
  // Only loading reports checks; copying and remapping pass them by.
  virtual void VisitCheck(std::string_view, bool, std::string_view) {}

 private:
  static void Apply(FieldRef& field, const Range& range) { field.range = range; }
  static void Apply(FieldRef& field, AssetFile file) { field.file = AssetFileRule{file, false}; }
  static void Apply(FieldRef& field, const AssetFileRule& file) { field.file = file; }
  static void Apply(FieldRef& field, const Names& names) { field.names = names; }
  static void Apply(FieldRef& field, const ListRule& list) { field.list = list; }
  static void Apply(FieldRef& field, const TemplateRule& rule) { field.templateRule = rule; }
};

// The rule of a template field whose tree must carry a T, as the code that
// makes the template looks for one (what: "a level").
template <typename T>
TemplateRule TemplateWith(const char* what) {
  // Generic, so GameObject need only be complete where the rule is made.
  return {[](const auto& root) { return root.template GetComponentInChildren<T>(true) != nullptr; }, what};
}

namespace detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <typename E, typename = void>
struct HasEnumValues : std::false_type {};
template <typename E>
struct HasEnumValues<E, std::void_t<decltype(EnumNames<E>::values)>> : std::true_type {};
template <typename T>
struct IsAssetRef : std::false_type {};
template <typename T>
struct IsAssetRef<AssetRef<T>> : std::true_type {
  using Target = T;
};
}  // namespace detail

template <typename T>
FieldRef MakeFieldRef(T& value) {
  using K = FieldRef::Kind;
  void* p = &value;
  if constexpr (std::is_same_v<T, bool>) return {K::Bool, p};
  else if constexpr (std::is_same_v<T, int>) return {K::Int, p};
  else if constexpr (std::is_same_v<T, float>) return {K::Float, p};
  else if constexpr (std::is_same_v<T, std::string>) return {K::String, p};
  else if constexpr (std::is_same_v<T, glm::vec2>) return {K::Vec2, p};
  else if constexpr (std::is_same_v<T, glm::vec3>) return {K::Vec3, p};
  else if constexpr (std::is_same_v<T, Color>) return {K::Color, p};
  else if constexpr (std::is_same_v<T, LayerMask>) return {K::LayerMask, p};
  else if constexpr (std::is_same_v<T, TemplateRef>) return {K::Template, p};
  else if constexpr (std::is_same_v<T, Ref<GameObject>>) return {K::Object, p};
  else if constexpr (std::is_enum_v<T>) {
    FieldRef f{K::Enum, p};
    f.enumNames = std::span<const std::string_view>(EnumNames<T>::names);
    f.getEnum = [](const void* v) { return static_cast<int>(*static_cast<const T*>(v)); };
    f.setEnum = [](void* v, int i) { *static_cast<T*>(v) = static_cast<T>(i); };
    f.enumValue = [](std::size_t i) {
      if constexpr (detail::HasEnumValues<T>::value) return static_cast<int>(EnumNames<T>::values[i]);
      else return static_cast<int>(i);
    };
    return f;
  } else if constexpr (detail::IsVector<T>::value) {
    FieldRef f{K::List, p};
    f.listSize = [](const void* v) { return static_cast<const T*>(v)->size(); };
    f.listResize = [](void* v, std::size_t n) { static_cast<T*>(v)->resize(n); };
    f.listElement = [](void* v, std::size_t i) { return MakeFieldRef((*static_cast<T*>(v))[i]); };
    return f;
  } else if constexpr (detail::IsRef<T>::value) {
    using Target = typename detail::IsRef<T>::Target;
    FieldRef f{K::Component, p};
    f.targetType = typeid(Target).name();
    f.getComponent = [](const void* v) {
      return dynamic_cast<Engine::Component*>(static_cast<const T*>(v)->Get());
    };
    f.setComponent = [](void* v, Engine::Component* c) {
      Target* target = c ? dynamic_cast<Target*>(c) : nullptr;
      if (c && !target) return false;
      static_cast<T*>(v)->Reset(target);
      return true;
    };
    return f;
  } else if constexpr (detail::IsAssetRef<T>::value) {
    using Target = typename detail::IsAssetRef<T>::Target;
    FieldRef f{K::Asset, p};
    f.targetType = typeid(Target).name();
    f.getAsset = [](const void* v) { return static_cast<Engine::Asset*>(static_cast<const T*>(v)->Get()); };
    f.setAsset = [](void* v, Engine::Asset* a) {
      Target* target = a ? dynamic_cast<Target*>(a) : nullptr;
      if (a && !target) return false;
      *static_cast<T*>(v) = AssetRef<Target>(target);
      return true;
    };
    return f;
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be a designer field");
  }
}

}  // namespace Engine
