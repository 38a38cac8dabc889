#pragma once
// A colour, named float properties and an optional shader. Designer asset
// ("Engine.Material": fields shader, color) for skies and effects; code makes
// its own with Material::Create.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Color.hpp"
#include "Engine/Data/Asset.hpp"

namespace Engine {

class Shader;

class Material : public Asset {
 public:
  std::string shader;  // name of the shader, empty for a plain colour
  Color color = Color::White();

  Material() = default;
  explicit Material(Color c) : color(c) {}
  // A material drawing through the named shader; null when there is none.
  static std::unique_ptr<Material> Create(std::string_view shaderName);

  void Describe(Fields& fields) override;

  const Shader* GetShader() const;  // null for a plain colour or an unknown name
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  bool HasFloat(std::string_view name) const;

 private:
  std::map<std::string, float, std::less<>> _floats;
};

}  // namespace Engine
