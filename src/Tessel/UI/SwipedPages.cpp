/*
 * Connects pointer events and frame updates to the strip's motion. The drag handlers change only
 * the recorded start or the target, and OnUpdate does the moving: it reads the object's position,
 * glides it towards the target and writes it back.
 */
#include "Tessel/UI/SwipedPages.hpp"

#include "Engine/Core/Time.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace Tessel::UI {

void SwipedPages::OnUpdate() {
  if (const Engine::RectTransform* rect = GameObject().Rect())
    PlaceStrip(_strip.Glide(rect->anchoredPosition, smooth, Engine::Time::UnscaledDeltaTime()));
}

void SwipedPages::PlaceStrip(glm::vec2 position) {
  if (Engine::RectTransform* rect = GameObject().Rect()) rect->anchoredPosition = position;
}

void SwipedPages::OnBeginDrag(Engine::PointerEventData&) {
  // Recorded even when CanDrag is false, so a drag that becomes allowed midway still measures from
  // where the strip was when it began.
  if (const Engine::RectTransform* rect = GameObject().Rect()) _strip.BeginDrag(rect->anchoredPosition);
}

void SwipedPages::OnDrag(Engine::PointerEventData& data) {
  if (CanDrag()) _strip.Drag(PageStrip::DraggedDistance(GameObject(), data), StripPageWidth(), StripPagesCount());
}

void SwipedPages::OnEndDrag(Engine::PointerEventData& data) {
  if (CanDrag()) _strip.EndDrag(PageStrip::DraggedDistance(GameObject(), data), StripPageWidth(), StripPagesCount());
}

}  // namespace Tessel::UI
