/*
 * Keeps shaders in one map by name, which Register fills and Find reads.
 */
#include "Engine/Render/Shader.hpp"

#include <algorithm>
#include <map>

#include "Engine/Render/Material.hpp"
#include "Engine/Render/RenderTarget.hpp"

namespace Engine {
namespace {

// Built on first use, so static initialisers in other files can register in any order.
std::map<std::string, Shader, std::less<>>& Shaders() {
  static std::map<std::string, Shader, std::less<>> shaders;
  return shaders;
}

// The image blended towards the material's colour by "_Alpha": 0 leaves the image, 1 is the colour.
void ScreenColorTransition(RenderTarget& target, const Material& material) {
  // Both alphas count: "_Alpha" 0.5 with a colour alpha of 0.5 fills at 0.25.
  const float alpha = std::clamp(material.GetFloat("_Alpha"), 0.0f, 1.0f) * material.color.a;
  if (alpha <= 0.0f) return;
  const Color c = material.color;
  target.FillScreen({c.r, c.g, c.b, alpha});
}

[[maybe_unused]] const bool registered = Shader::Register("Hidden/ScreenColorTransition", ScreenColorTransition);

}  // namespace

const Shader* Shader::Find(std::string_view name) {
  auto it = Shaders().find(name);
  return it == Shaders().end() ? nullptr : &it->second;
}

bool Shader::Register(std::string name, ApplyFn apply) {
  auto [it, added] = Shaders().try_emplace(name, name, apply);
  // Replaced in place, so pointers from an earlier Find stay valid and see the new effect.
  if (!added) it->second = Shader(std::move(name), std::move(apply));
  return true;
}

}  // namespace Engine
