#pragma once
// A named full-screen effect: it draws the frame so far through a material
// (Blit). Shaders register once by name; Shader::Find looks them up. The
// runtime brings "Hidden/ScreenColorTransition": the image blended towards the
// material's colour by its float "_Alpha" (0 = image, 1 = colour).
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Material;
class RenderTarget;

class Shader {
 public:
  using ApplyFn = std::function<void(RenderTarget&, const Material&)>;

  Shader(std::string name, ApplyFn apply) : _name(std::move(name)), _apply(std::move(apply)) {}

  // Null when no shader has that name.
  static const Shader* Find(std::string_view name);
  // Returns true so it can initialise a static; a second shader of one name replaces the first.
  static bool Register(std::string name, ApplyFn apply);

  const std::string& Name() const { return _name; }
  void Apply(RenderTarget& target, const Material& material) const { _apply(target, material); }

 private:
  std::string _name;
  ApplyFn _apply;
};

}  // namespace Engine
