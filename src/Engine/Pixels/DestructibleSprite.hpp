#pragma once
// A picture whose pixels stamps erase or paint: RGBA8, centred on its object
// at pixelsPerUnit pixels to a unit (x right, y up; pixel rows run down from
// the top edge), drawn like a sprite with its current pixels. The object's
// layer is the sprite's layer: StampAll picks sprites by it and the collider
// collides by it.
//
// The sprite keeps
// - the count of opaque pixels (alpha >= 128), exact after every stamp, and
//   AlphaRatio(): that count over the count when the picture was set;
// - a collider that follows the opaque pixels (PixelCollider): the cells that
//   stamps changed are rebuilt before the next physics step (or at
//   UpdateCollider), so balls fly through holes and bounce off what is left;
// - a texture of the pixels (PictureTexture) into which only the rectangles
//   stamps changed are copied when it is drawn.
#include <cstdint>
#include <span>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Event.hpp"
#include "Engine/Pixels/PictureFrame.hpp"
#include "Engine/Pixels/PictureTexture.hpp"
#include "Engine/Pixels/PixelCollider.hpp"
#include "Engine/Pixels/PixelPicture.hpp"
#include "Engine/Pixels/PixelStamp.hpp"
#include "Engine/Render/DrawerList.hpp"
#include "Engine/Scene/Component.hpp"

namespace Engine {

class RenderTarget;
class StampShape;
class Texture;

class DestructibleSprite : public Component {
 public:
  // Designer fields, read when the sprite is created.
  std::string picture;  // image under assets/ ("pictures/level1.png")
  float pixelsPerUnit = 100.0f;
  int sortingOrder = 0;  // drawn among sprites by this, like a SpriteRenderer
  // The collider's layout: cells of 256 and blocks of 16 pixels made the
  // cheapest frame of 600 balls on a 1024-pixel picture (bench/pixels_frame.cpp).
  int cellPixels = 256;  // side of a collider cell
  int blockPixels = 16;  // the collider's resolution: squares at least half opaque collide

  // Raised once per sprite for every stamp that changed its pixels, with the
  // sprite and the indices (y * width + x) of the changed pixels in row order.
  // The list lives until that sprite's next stamp. The event belongs to the
  // running runtime, so a subscriber of one run never hears the next.
  static Event<DestructibleSprite&, std::span<const int>>& OnModifiedPixels();

  // Applies the shape to every enabled sprite on layerMask's layers that lies
  // under it, wherever the sprite is placed, turned or scaled: the shape's
  // width spans size.x world units, its height size.y, its top turned `angle`
  // degrees anticlockwise from world up, centred on the world point position.
  static void StampAll(PaintMode paint, glm::vec2 position, glm::vec2 size, float angle, const StampShape& shape,
                       Color colour, std::uint32_t layerMask);
  // The same on this sprite alone, whatever its layer. True when a pixel changed.
  bool Stamp(PaintMode paint, glm::vec2 position, glm::vec2 size, float angle, const StampShape& shape,
             Color colour);

  const PixelPicture& Picture() const { return _picture; }
  // Takes a picture made in code; its opaque pixels are the new start count.
  void SetPicture(PixelPicture picture);
  // Loads an image under assets/; false, with an error, when it cannot.
  bool LoadPicture(const std::string& name);
  int StartOpaqueCount() const { return _startOpaque; }
  // Opaque pixels now over opaque pixels at the start; 0 for a picture that started without any.
  float AlphaRatio() const;
  PictureFrame Frame() const;
  // The colour of the most opaque pixel of a few sampled within `radius`
  // world units of a world point (rgb as the picture holds it, even where a
  // cut took its alpha); transparent when none of them was ever drawn.
  Color ColorNear(glm::vec2 position, float radius) const;

  // Makes the shape's masks for stamps of that size (world units) on this
  // picture as it is placed now, every angle included, so the first stamps of
  // play find them ready. Costs about as much as a few thousand cold stamps.
  void PrepareStamp(const StampShape& shape, glm::vec2 size) const;

  // The stamp's footprint in this picture's pixels; false when the picture is seen edge-on.
  bool PlacementOf(glm::vec2 position, glm::vec2 size, float angle, StampPlacement& out) const;

  // Rebuilds the collider cells that stamps changed since the last time.
  void UpdateCollider();
  const PixelCollider& Collider() const { return _collider; }
  // The texture with the current pixels, as the sprite draws it.
  const Texture& UpdateTexture() { return _texture.Update(_picture); }
  const PictureTexture& DrawnTexture() const { return _texture; }
  void Draw(RenderTarget& target);

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;

 private:
  bool StampPlaced(const StampPlacement& placement, const StampShape& shape, Color colour, PaintMode paint);
  void BuildCollider();

  PixelPicture _picture;
  int _startOpaque = 0;
  StampResult _result;
  PixelCollider _collider;
  bool _colliderBuilt = false;
  glm::vec3 _colliderScale{1.0f};  // the object's scale the cells were built for
  PictureTexture _texture;
  DrawerHandle _drawer;
};

}  // namespace Engine
