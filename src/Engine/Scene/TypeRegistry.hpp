/*
 * Lets a component be created from its name or type at run time. The macro calls
 * RegisterComponent, which wraps the type's default constructor in a factory and hands the
 * finished ComponentType to Register. Lookups return pointers to the registry's own entries, which
 * are not removed, so they hold as long as the registry does.
 */
#pragma once
// Every component type registers once: its dotted name, a factory and its
// execution priority. Registration happens from a static initialiser in the
// type's .cpp (ENGINE_REGISTER_COMPONENT), so the libraries link whole.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Macros.hpp"

namespace Engine {

class Component;

struct ComponentType {
  std::string name;
  std::type_index type;
  int priority = 0;
  std::function<std::unique_ptr<Component>()> factory;
};

class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  template <typename T>
  bool RegisterComponent(std::string name, int priority = 0) {
    return Register(ComponentType{std::move(name), std::type_index(typeid(T)), priority,
                                  [] { return std::unique_ptr<Component>(std::make_unique<T>()); }});
  }
  bool Register(ComponentType type);

  const ComponentType* FindComponent(std::string_view name) const;
  const ComponentType* FindComponent(std::type_index type) const;
  const std::vector<std::unique_ptr<ComponentType>>& Components() const { return _components; }

 private:
  // Each entry sits behind a unique_ptr because both maps and callers keep raw pointers to it, and
  // growing the vector must not move it.
  std::vector<std::unique_ptr<ComponentType>> _components;
  std::unordered_map<std::string, const ComponentType*> _byName;
  std::unordered_map<std::type_index, const ComponentType*> _byType;
};

}  // namespace Engine

// The line number goes into the constant's name, so one .cpp can register several types.
#define ENGINE_REGISTER_COMPONENT(Type, Name, Priority)                                     \
  namespace {                                                                               \
  [[maybe_unused]] const bool ENGINE_CONCAT(registeredComponent, __LINE__) =                \
      ::Engine::TypeRegistry::Instance().RegisterComponent<Type>(Name, Priority);           \
  }
