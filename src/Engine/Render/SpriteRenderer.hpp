#pragma once
// Draws a texture as a quad at its object's transform in the camera pass,
// ordered by sortingOrder (lower first; ties in hierarchy order). The quad is
// texture size / pixelsPerUnit world units, scaled by the transform; rotations
// about x and y foreshorten it.
#include <memory>
#include <string>

#include "Engine/Core/Color.hpp"
#include "Engine/Scene/Component.hpp"

namespace Engine {

class Texture;
class RenderTarget;

class SpriteRenderer : public Component {
 public:
  std::string sprite;  // image under assets/ ("sprites/ball.png"); loaded when created
  Color color = Color::White();
  int sortingOrder = 0;
  float pixelsPerUnit = 100.0f;
  bool flipX = false;
  bool flipY = false;
  // Looks the same at any rotation (a round ball): drawn upright, much cheaper.
  bool rotationInvariant = false;

  void Describe(Fields& fields) override;
  void OnCreate() override;

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
  // Loads an image under assets/ into this renderer; false (and a warning) when it cannot.
  bool LoadSprite(const std::string& name);
  glm::vec2 LocalSize() const;  // world units before the transform's scale

  void Draw(RenderTarget& target) const { Draw(target, color); }
  void Draw(RenderTarget& target, Color tint) const;  // in another colour than its own

 private:
  std::shared_ptr<Texture> _texture;
};

}  // namespace Engine
