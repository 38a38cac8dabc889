/*
 * Holds a shared texture and turns it into a single quad for each draw. The sprite name matters
 * only while loading: creation looks it up through the running renderer, and drawing reads the
 * texture, the public fields and the transform. A new name assigned later therefore shows nothing
 * until LoadSprite runs.
 */
#include "Engine/Render/SpriteRenderer.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Render/RenderTarget.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Render/Texture.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {

void SpriteRenderer::Describe(Fields& fields) {
  fields.Field("sprite", sprite, AssetFile::Image);
  fields.Field("color", color);
  fields.Field("sortingOrder", sortingOrder);
  fields.Field("pixelsPerUnit", pixelsPerUnit, kPixelsPerUnit);
  fields.Field("flipX", flipX);
  fields.Field("flipY", flipY);
  fields.Field("rotationInvariant", rotationInvariant);
}

void SpriteRenderer::OnCreate() {
  // A texture set before creation wins over the sprite name.
  if (!_texture && !sprite.empty()) LoadSprite(sprite);
}

bool SpriteRenderer::LoadSprite(const std::string& name) {
  Renderer* renderer = Renderer::Current();
  if (!renderer) {
    Debug::LogWarning("No renderer to load the sprite " + name, &GameObject());
    return false;
  }
  std::shared_ptr<Texture> texture = renderer->LoadTexture(name);
  if (!texture) return false;
  // Name and texture change together, after the load has succeeded, so a failed load keeps the
  // previous picture.
  sprite = name;
  _texture = std::move(texture);
  return true;
}

glm::vec2 SpriteRenderer::LocalSize() const {
  // Guards the division. A 200 x 100 texture at 100 pixels per unit measures 2 x 1.
  if (!_texture || pixelsPerUnit <= 0.0f) return glm::vec2(0.0f);
  return glm::vec2(_texture->Width(), _texture->Height()) / pixelsPerUnit;
}

void SpriteRenderer::Draw(RenderTarget& target, Color tint) const {
  if (!_texture) return;
  Quad quad;
  quad.texture = _texture.get();
  quad.model = Transform().LocalToWorldMatrix();
  quad.size = LocalSize();
  quad.color = tint;
  quad.flipX = flipX;
  quad.flipY = flipY;
  quad.rotationInvariant = rotationInvariant;
  target.DrawQuad(quad);
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::SpriteRenderer, "Engine.SpriteRenderer", 0)
