/*
 * Draws a rectangle as one quad, or as a triangle fan when a radial fill is partly shown. The
 * fill's shape is worked out in local space and texture coordinates are taken against the full
 * rectangle, so a partial fill uncovers the sprite instead of squeezing it. The quad carries a
 * model matrix, while the fan's points are transformed here one by one.
 */
#include "Engine/UI/UIImage.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "Engine/Data/Fields.hpp"
#include "Engine/Render/RenderTarget.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/UI/UILayout.hpp"

ENGINE_REGISTER_COMPONENT(Engine::UIImage, "Engine.UIImage", 0)

namespace Engine {
namespace {

// Where a local point lies on the texture: u right, v down from the top-left.
glm::vec2 UvOf(glm::vec2 point, const UIRect& local) {
  // Draw returns on an empty rectangle before this is reached, which keeps the divisions below
  // from meeting a zero size.
  const glm::vec2 size = local.Size();
  return {(point.x - local.min.x) / size.x, (local.max.y - point.y) / size.y};
}

}  // namespace

float UIImage::VisibleAmount() const { return type == Type::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f; }

UIRect UIImage::FilledRect(const UIRect& local) const {
  if (type != Type::Filled || fillMethod == FillMethod::Radial360) return local;
  const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  const float length = (local.max[axis] - local.min[axis]) * VisibleAmount();
  UIRect r = local;
  // With x from 0 to 200 and a quarter shown, length is 50: origin 0 keeps 0..50, any other origin
  // keeps 150..200.
  if (fillOrigin == 0) r.max[axis] = local.min[axis] + length;
  else r.min[axis] = local.max[axis] - length;
  return r;
}

std::vector<glm::vec2> UIImage::RadialFan(const UIRect& local) const {
  const float amount = VisibleAmount();
  if (amount <= 0.0f) return {};
  const glm::vec2 centre = local.Center(), half = local.Size() * 0.5f;
  // A direction clockwise from the top, out to the edge of the square [-1, 1]^2, then onto the rectangle.
  const auto edgePoint = [&](float turns) {
    const float angle = turns * 2.0f * std::numbers::pi_v<float>;
    const glm::vec2 direction{std::sin(angle), std::cos(angle)};
    // Dividing by the larger component stretches the unit direction to the square's edge. An
    // eighth of a turn, about (0.71, 0.71), becomes (1, 1), which half then maps to the top-right
    // corner.
    return centre + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * half;
  };
  std::vector<glm::vec2> fan{centre, edgePoint(0.0f)};
  // Corners lie at 0.125, 0.375, 0.625 and 0.875 of a turn. Each one passed needs its own point,
  // or a triangle would cut across it: half a turn gives centre, top, two right-hand corners and
  // bottom.
  for (float corner = 0.125f; corner < amount; corner += 0.25f) fan.push_back(edgePoint(corner));
  fan.push_back(edgePoint(amount));
  return fan;
}

void UIImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Field("sprite", sprite, AssetFile::Image);
  fields.Field("imageType", type);  // "type" names the component in designer files
  fields.Field("fillMethod", fillMethod);
  fields.Field("fillOrigin", fillOrigin);
  fields.Field("fillAmount", fillAmount, Range::Between(0, 1));
}

void UIImage::OnCreate() {
  // A texture set before creation is kept.
  if (!_sprite) LoadSprite(sprite);
}

void UIImage::LoadSprite(std::string path) {
  sprite = std::move(path);
  Renderer* renderer = Renderer::Current();
  // The path is kept even without a renderer; the texture is then null.
  _sprite = sprite.empty() || !renderer ? nullptr : renderer->LoadTexture(sprite);
}

void UIImage::Draw(RenderTarget& target, float groupAlpha) {
  const Color drawn = DrawColor(groupAlpha);
  const UIRect local = UILayout::LocalRect(GameObject());
  if (drawn.a <= 0.0f || local.Empty()) return;
  // A complete radial fill covers the whole rectangle, so it takes the plain quad path.
  if (type == Type::Filled && fillMethod == FillMethod::Radial360 && VisibleAmount() < 1.0f)
    DrawRadial(target, local, drawn);
  else
    DrawRect(target, local, drawn);
}

void UIImage::DrawRect(RenderTarget& target, const UIRect& local, Color color) const {
  const UIRect shown = FilledRect(local);
  if (shown.Empty()) return;
  // Local y runs up but v runs down, so the top-left corner gives the smallest coordinates. A
  // quarter filled from the bottom samples v from 0.75 to 1.
  const glm::vec2 uvMin = UvOf({shown.min.x, shown.max.y}, local), uvMax = UvOf({shown.max.x, shown.min.y}, local);
  Quad quad;
  quad.texture = _sprite.get();
  // The shift to the shown part's lower-left corner happens in local space, before the object's
  // own transform, and matches the zero pivot below.
  quad.model = glm::translate(Transform().LocalToWorldMatrix(), glm::vec3(shown.min, 0.0f));
  quad.size = shown.Size();
  quad.pivot = {0.0f, 0.0f};
  quad.color = color;
  quad.uv = {uvMin.x, uvMin.y, uvMax.x - uvMin.x, uvMax.y - uvMin.y};
  target.DrawQuad(quad);
}

void UIImage::DrawRadial(RenderTarget& target, const UIRect& local, Color color) const {
  const std::vector<glm::vec2> fan = RadialFan(local);
  if (fan.size() < 3) return;
  const glm::mat4 toScreen = target.View() * Transform().LocalToWorldMatrix();
  std::vector<Vertex> vertices;
  for (glm::vec2 point : fan) {
    const glm::vec4 screen = toScreen * glm::vec4(point, 0.0f, 1.0f);
    vertices.push_back({{screen.x, screen.y}, color, UvOf(point, local)});
  }
  std::vector<int> indices;
  // Each triangle shares the centre at index 0: (0, 1, 2), (0, 2, 3) and so on.
  for (int i = 1; i + 1 < int(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  target.DrawGeometry(_sprite.get(), vertices, indices);
}

}  // namespace Engine
