#pragma once
// Project-wide settings from assets/project.json. Defaults here hold until a
// project file is loaded (tests that need others set them directly).
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ProjectSettings {
  std::vector<std::string> scenes;       // build list, index 0 first
  std::array<std::string, 32> layers{};  // layer names; empty = unused
  std::vector<std::string> tags;
  // collides[a] has bit b set when layer a collides with layer b (kept symmetric).
  std::array<std::uint32_t, 32> collides = AllCollide();
  float fixedDeltaTime = 1.0f / 60.0f;
  glm::vec2 gravity{0.0f, -9.81f};
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  std::string defaultEase = "OutQuad";  // the tweens get it when Current() is loaded
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  static ProjectSettings& Current();
  int LayerIndex(std::string_view name) const;  // -1 when unknown
  std::uint32_t LayerMask(std::initializer_list<std::string_view> names) const;
  // The layers named in a designer field; every layer when the list is empty.
  // Unknown names add nothing.
  std::uint32_t LayerMaskOrAll(std::span<const std::string> names) const;
  bool LayersCollide(int a, int b) const { return (collides[a] >> b) & 1u; }
  void SetLayersCollide(int a, int b, bool collide);

 private:
  std::uint32_t LayerBit(std::string_view name) const;  // 0 for an unknown name
  static std::array<std::uint32_t, 32> AllCollide();
};

}  // namespace Engine
