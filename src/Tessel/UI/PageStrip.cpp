/*
 * Turns a finger's sideways travel into a strip position and a page to settle on. BeginDrag
 * records where the strip was, each Drag recomputes the target from that start, and EndDrag
 * replaces the target with a page's rest position. Nothing here moves an object: the caller
 * applies the position that Glide or Arrive returns.
 */
#include "Tessel/UI/PageStrip.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Mathf.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/UI/Canvas.hpp"
#include "Engine/UI/PointerEventData.hpp"

namespace Tessel::UI {

float PageStrip::RestX(float width, int page) { return -width * 0.5f - width * static_cast<float>(std::max(page - 1, 0)); }

int PageStrip::PageAt(float x, float width, int count) {
  if (width <= 0.0f || count < 1) return 1;
  // nearbyint rounds halfway cases to even under the default rounding mode.
  const int nearest = static_cast<int>(std::nearbyint((x - width * 0.5f) / width));
  // Rest positions are negative, so the result is clamped between -count and -1 before the sign is
  // dropped. With width 700, count 3 and x = -1000, (-1000 - 350) / 700 is about -1.93, which
  // rounds to -2 and gives page 2.
  return -std::clamp(nearest, -count, -1);
}

float PageStrip::DraggedDistance(const Engine::GameObject& strip, const Engine::PointerEventData& data) {
  const auto* canvas = strip.GetComponentInParent<Engine::Canvas>();
  const float scale = canvas && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
  return (data.position.x - data.pressPosition.x) / scale;
}

void PageStrip::Drag(float dragged, float width, int count) {
  const float x = std::clamp(_startPos.x + dragged, -width * static_cast<float>(count), 0.0f);
  _newPos = {x, _startPos.y};
}

void PageStrip::EndDrag(float dragged, float width, int count) {
  HeadFor(PageAt(_startPos.x + dragged, width, count), width);
}

glm::vec2 PageStrip::Glide(glm::vec2 current, float smooth, float deltaTime) {
  if (deltaTime <= 0.0f) return current;
  if (smooth <= 0.0f) return Arrive();
  return Engine::Mathf::SmoothDamp(current, _newPos, _smoothVelocity, deltaTime * smooth,
                                   std::numeric_limits<float>::infinity(), deltaTime);
}

glm::vec2 PageStrip::Arrive() {
  // Velocity left over from an unfinished glide would carry into the next one.
  _smoothVelocity = glm::vec2(0.0f);
  return _newPos;
}

}  // namespace Tessel::UI
