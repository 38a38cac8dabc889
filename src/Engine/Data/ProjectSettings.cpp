/*
 * Turns layer names into indices, bits and 32-bit masks: a layer's place in the names array is
 * also its bit number in a mask and in the collision rows.
 */
#include "Engine/Data/ProjectSettings.hpp"

namespace Engine {

ProjectSettings& ProjectSettings::Current() {
  // Built on the first call, so "Default" already resolves to layer 0 before a project file is
  // read.
  static ProjectSettings settings = [] {
    ProjectSettings s;
    s.layers[0] = "Default";
    return s;
  }();
  return settings;
}

std::array<std::uint32_t, 32> ProjectSettings::AllCollide() {
  std::array<std::uint32_t, 32> all{};
  all.fill(0xFFFFFFFFu);
  return all;
}

int ProjectSettings::LayerIndex(std::string_view name) const {
  for (int i = 0; i < 32; ++i)
    if (!layers[i].empty() && layers[i] == name) return i;
  return -1;
}

std::uint32_t ProjectSettings::LayerBit(std::string_view name) const {
  const int index = LayerIndex(name);
  return index >= 0 ? 1u << index : 0u;
}

std::uint32_t ProjectSettings::LayerMask(std::initializer_list<std::string_view> names) const {
  std::uint32_t mask = 0;
  for (std::string_view name : names) mask |= LayerBit(name);
  return mask;
}

// A non-empty list of unknown names gives 0, so it matches no layer.
std::uint32_t ProjectSettings::LayerMaskOrAll(std::span<const std::string> names) const {
  if (names.empty()) return 0xFFFFFFFFu;
  std::uint32_t mask = 0;
  for (const std::string& name : names) mask |= LayerBit(name);
  return mask;
}

// Writes both rows to keep the matrix symmetric; a and b must be 0 to 31.
void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
  if (collide) {
    collides[a] |= 1u << b;
    collides[b] |= 1u << a;
  } else {
    collides[a] &= ~(1u << b);
    collides[b] &= ~(1u << a);
  }
}

}  // namespace Engine
