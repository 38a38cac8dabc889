/*
 * Carries a stamp from world units to picture pixels, edits the picture, and queues the changed
 * rectangle for the texture and the collider before listeners hear of it. The queues are emptied
 * later: the texture's when the sprite draws, the collider's at the next physics step or
 * UpdateCollider. Creation loads the named picture, and the first enabling builds the collider
 * from it; later disabling and enabling only switch the cells off and on. One list of enabled
 * sprites, shared by all of them, is what StampAll walks.
 */
#include "Engine/Core/Quoted.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Pixels/AssetPicture.hpp"
#include "Engine/Pixels/StampShape.hpp"
#include "Engine/Render/RenderTarget.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {

namespace {

// The enabled sprites, in the order they were enabled.
std::vector<DestructibleSprite*>& EnabledSprites() {
  // OnEnable appends to this list and OnDisable erases from it, so it holds plain pointers without
  // owning the sprites.
  static std::vector<DestructibleSprite*> sprites;
  return sprites;
}

// Whether any part of the footprint can reach the picture.
bool Reaches(const StampPlacement& at, const PixelPicture& picture) {
  // Half the bounding box of the turned footprint, plus a pixel of margin. Axes (30, 40) and (-8,
  // 6) give (38, 46) / 2 + 1 = (20, 24) either side of the centre.
  const glm::vec2 reach = (glm::abs(at.axisU) + glm::abs(at.axisV)) * 0.5f + 1.0f;
  return at.centre.x + reach.x > 0 && at.centre.y + reach.y > 0 && at.centre.x - reach.x < picture.Width() &&
         at.centre.y - reach.y < picture.Height();
}

// A type of its own, by which the runtime's Local finds this event.
struct ModifiedPixels {
  Event<DestructibleSprite&, std::span<const int>> event;
};

}  // namespace

Event<DestructibleSprite&, std::span<const int>>& DestructibleSprite::OnModifiedPixels() {
  return Runtime::Get().Local<ModifiedPixels>().event;
}

void DestructibleSprite::Describe(Fields& fields) {
  fields.Field("picture", picture, AssetFileRule{AssetFile::Image, true});
  fields.Field("pixelsPerUnit", pixelsPerUnit, kPixelsPerUnit);
  fields.Field("sortingOrder", sortingOrder);
  fields.Field("cellPixels", cellPixels, Range::Between(1, PixelPicture::kMaxSide));
  fields.Field("blockPixels", blockPixels, Range::Between(1, PixelPicture::kMaxSide));
}

void DestructibleSprite::StampAll(PaintMode paint, glm::vec2 position, glm::vec2 size, float angle,
                                  const StampShape& shape, Color colour, std::uint32_t layerMask) {
  // A copy: listeners of the event may enable or disable sprites.
  const std::vector<DestructibleSprite*> sprites = EnabledSprites();
  for (DestructibleSprite* sprite : sprites) {
    // Checked again here because a listener of an earlier sprite's stamp may have disabled this
    // one since the copy was made. Layer 3 passes when the mask has bit 3 (value 8).
    if (!sprite->IsActiveAndEnabled() || !((layerMask >> sprite->GameObject().Layer()) & 1u)) continue;
    sprite->Stamp(paint, position, size, angle, shape, colour);
  }
}

bool DestructibleSprite::Stamp(PaintMode paint, glm::vec2 position, glm::vec2 size, float angle,
                               const StampShape& shape, Color colour) {
  StampPlacement placement;
  // A miss returns before _result is touched, so the changed pixels of the last stamp stay
  // readable.
  if (!PlacementOf(position, size, angle, placement) || !Reaches(placement, _picture)) return false;
  return StampPlaced(placement, shape, colour, paint);
}

bool DestructibleSprite::StampPlaced(const StampPlacement& placement, const StampShape& shape, Color colour,
                                     PaintMode paint) {
  if (!PixelStamp::Apply(_picture, placement, shape, colour, paint, _result)) return false;
  // Both marks come before the event, so a listener that asks for the texture or updates the
  // collider already gets this stamp.
  _texture.MarkChanged(_result.Dirty());
  _collider.MarkChanged(_result.Dirty());
  OnModifiedPixels().Invoke(*this, _result.Changed());
  return true;
}

void DestructibleSprite::PrepareStamp(const StampShape& shape, glm::vec2 size) const {
  StampPlacement placement;
  if (!PlacementOf(glm::vec2(Transform().Position()), size, 0.0f, placement)) return;
  // Only the axis lengths are used, so the position passed above has no effect on the masks.
  shape.Prepare({glm::length(placement.axisU), glm::length(placement.axisV)});
}

bool DestructibleSprite::PlacementOf(glm::vec2 position, glm::vec2 size, float angle, StampPlacement& out) const {
  // The picture's plane as the camera sees it, along z: world (x, y) = a * local (x, y) + t.
  const glm::mat4 world = Transform().LocalToWorldMatrix();
  // The x and y parts of the object's first two axes; depth is dropped. A picture turned 90
  // degrees about y has a first column of (0, 0), hence determinant 0 and no inverse, which the
  // next check catches.
  const glm::mat2 a{glm::vec2(world[0]), glm::vec2(world[1])};
  if (std::abs(glm::determinant(a)) < 1e-10f) return false;
  const glm::mat2 toLocal = glm::inverse(a);
  const float radians = glm::radians(angle);
  const glm::vec2 across(std::cos(radians), std::sin(radians)), up(-across.y, across.x);
  const PictureFrame frame = Frame();
  // For an unturned 200 x 100 picture at the origin, scale 1 and 100 pixels a unit, the point
  // (0.5, 0.25) becomes pixel (150, 25). A size of (0.2, 0.1) at angle 0 gives axisU (20, 0) and
  // axisV (0, 10).
  out.centre = frame.ToPixel(toLocal * (position - glm::vec2(world[3])));
  out.axisU = frame.ToPixelDirection(toLocal * (across * size.x));
  out.axisV = frame.ToPixelDirection(toLocal * (-up * size.y));  // the shape's rows run down from its top
  return true;
}

void DestructibleSprite::SetPicture(PixelPicture picture) {
  _picture = std::move(picture);
  _startOpaque = _picture.OpaqueCount();
  // This also drops queued rectangles, which were measured on the old picture.
  _texture.MarkAll();
  // The new picture may differ in size, so the cells are laid out afresh. Before the first
  // enabling there is nothing to replace, and OnEnable builds them.
  if (_colliderBuilt) BuildCollider();
}

bool DestructibleSprite::LoadPicture(const std::string& name) {
  std::string error;
  // Read into a local, so a failed load leaves the current picture and its start count as they
  // were.
  PixelPicture loaded;
  if (LoadAssetPicture(name, loaded, error)) {
    SetPicture(std::move(loaded));
    return true;
  }
  Debug::LogError("Destructible sprite " + GameObject().Name() + ": picture " + Quoted(name) + " could not be read: " +
                      error,
                  &GameObject());
  return false;
}

float DestructibleSprite::AlphaRatio() const {
  // Not clamped: 100 opaque pixels left of 400 give 0.25, and more than the start count gives a
  // ratio above 1.
  return _startOpaque > 0 ? static_cast<float>(_picture.OpaqueCount()) / static_cast<float>(_startOpaque) : 0.0f;
}

Color DestructibleSprite::ColorNear(glm::vec2 position, float radius) const {
  constexpr int kSteps = 2;  // samples from -kSteps to kSteps along each axis
  const PictureFrame frame = Frame();
  const glm::vec3 centre = Transform().InverseTransformPoint(glm::vec3(position, 0.0f));
  const glm::vec3 reach = Transform().InverseTransformPoint(glm::vec3(position + glm::vec2(radius, 0.0f), 0.0f));
  // The radius is measured through the object's transform, then split into steps. A radius of 4
  // pixels gives a step of 2, so samples fall at -4, -2, 0, 2 and 4 along each axis.
  const float step = glm::length(frame.ToPixelDirection(glm::vec2(reach - centre))) / float(kSteps);
  const glm::vec2 middle = frame.ToPixel(glm::vec2(centre));
  Color best = Color::Clear();
  // Below every real alpha, so a pixel cut to alpha 0 can still be chosen when nothing more opaque
  // is found.
  int bestAlpha = -1;
  for (int j = -kSteps; j <= kSteps; ++j)
    for (int i = -kSteps; i <= kSteps; ++i) {
      const int x = int(std::floor(middle.x + float(i) * step)), y = int(std::floor(middle.y + float(j) * step));
      if (!_picture.Contains(x, y)) continue;
      const Color c = _picture.ColorAt(x, y);
      // A cut pixel counts as drawn while its rgb is not all zero; a black one counts only while
      // it has alpha. On equal alpha the first sample found stays.
      const bool drawn = c.r + c.g + c.b > 0.0f || c.a > 0.0f;
      if (!drawn || int(_picture.AlphaAt(x, y)) <= bestAlpha) continue;
      bestAlpha = _picture.AlphaAt(x, y);
      best = {c.r, c.g, c.b, 1.0f};
    }
  return best;
}

PictureFrame DestructibleSprite::Frame() const {
  return {glm::vec2(_picture.Width(), _picture.Height()), pixelsPerUnit};
}

void DestructibleSprite::UpdateCollider() { _collider.Update(_picture); }

void DestructibleSprite::Draw(RenderTarget& target) {
  // Returns before UpdateTexture, so no texture of zero size is made.
  if (_picture.PixelCount() == 0) return;
  Quad quad;
  quad.texture = &UpdateTexture();
  quad.model = Transform().LocalToWorldMatrix();
  quad.size = Frame().LocalSize();
  target.DrawQuad(quad);
}

void DestructibleSprite::BuildCollider() {
  // Kept so that OnPhysicsStep can tell when the object's scale has moved away from the one the
  // boxes were built for.
  _colliderScale = Transform().LossyScale();
  _collider.Build(GameObject(), _picture, Frame(), {cellPixels, blockPixels}, IsActiveAndEnabled());
  _colliderBuilt = true;
}

void DestructibleSprite::OnCreate() {
  // A picture already set from code is kept, and the designer's name is then not loaded.
  if (!picture.empty() && _picture.PixelCount() == 0) LoadPicture(picture);
}

void DestructibleSprite::OnEnable() {
  EnabledSprites().push_back(this);
  // Without a current renderer the sprite still stamps and collides but has no drawer. The
  // callback holds this sprite's pointer, so OnDisable resets the handle.
  if (Renderer* renderer = Renderer::Current())
    _drawer = renderer->AddWorldDrawer(sortingOrder, [this](RenderTarget& target) { Draw(target); });
  if (_colliderBuilt) _collider.SetOn(true);
  else BuildCollider();
}

void DestructibleSprite::OnDisable() {
  std::erase(EnabledSprites(), this);
  _drawer.Reset();
  _collider.SetOn(false);
}

void DestructibleSprite::OnPhysicsStep() {
  // Boxes are built for the scale of their moment, like every collider's.
  if (const glm::vec3 scale = Transform().LossyScale(); scale != _colliderScale) {
    // The boxes are in local units and stay valid when the scale changes; only the shapes made
    // from them are rebuilt. Stamped cells follow in UpdateCollider, which runs on every step.
    _colliderScale = scale;
    _collider.RebuildAll();
  }
  UpdateCollider();
}

void DestructibleSprite::OnDestroy() {
  _collider.Clear();
  // Keeps a later SetPicture from building new cells on an object whose sprite is gone.
  _colliderBuilt = false;
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::DestructibleSprite, "Engine.DestructibleSprite", 0)
