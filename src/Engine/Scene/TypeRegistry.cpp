/*
 * Keeps one process-wide table of component types that can be found by name or by C++ type.
 * Register stores each entry once and points both indexes at it; a clash in either index refuses
 * the whole entry.
 */
#include "Engine/Scene/TypeRegistry.hpp"

#include <cstdio>

namespace Engine {

TypeRegistry& TypeRegistry::Instance() {
  // Built on the first call, so static initialisers can register types in whatever order they run.
  static TypeRegistry registry;
  return registry;
}

bool TypeRegistry::Register(ComponentType type) {
  if (_byName.count(type.name) || _byType.count(type.type)) {
    // Runs before main: the log may have no sinks yet, so say it plainly.
    std::fprintf(stderr, "Component type registered twice: %s\n", type.name.c_str());
    return false;
  }
  _components.push_back(std::make_unique<ComponentType>(std::move(type)));
  const ComponentType* stored = _components.back().get();
  _byName.emplace(stored->name, stored);
  _byType.emplace(stored->type, stored);
  return true;
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
  auto it = _byName.find(std::string(name));
  return it == _byName.end() ? nullptr : it->second;
}

const ComponentType* TypeRegistry::FindComponent(std::type_index type) const {
  auto it = _byType.find(type);
  return it == _byType.end() ? nullptr : it->second;
}

}  // namespace Engine
