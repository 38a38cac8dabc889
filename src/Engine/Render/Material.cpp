/*
 * Stores a material's shader name, colour and float properties, and looks the shader up by name on
 * each GetShader call rather than keeping a pointer.
 */
#include "Engine/Render/Material.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Render/Shader.hpp"

namespace Engine {

std::unique_ptr<Material> Material::Create(std::string_view shaderName) {
  if (!Shader::Find(shaderName)) return nullptr;
  auto material = std::make_unique<Material>();
  material->shader = std::string(shaderName);
  return material;
}

void Material::Describe(Fields& fields) {
  fields.Field("shader", shader);
  fields.Field("color", color);
}

const Shader* Material::GetShader() const { return shader.empty() ? nullptr : Shader::Find(shader); }

// Overwrites a value already set under the name.
void Material::SetFloat(std::string_view name, float value) { _floats.insert_or_assign(std::string(name), value); }

float Material::GetFloat(std::string_view name, float fallback) const {
  // The map's transparent comparison lets a string_view be looked up without building a string.
  auto it = _floats.find(name);
  return it == _floats.end() ? fallback : it->second;
}

bool Material::HasFloat(std::string_view name) const { return _floats.find(name) != _floats.end(); }

}  // namespace Engine

ENGINE_REGISTER_ASSET(Engine::Material, "Engine.Material")
