#include "Tessel/UI/Pages.hpp"

#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::Pages, "Tessel.UI.Pages", 0)

namespace Tessel::UI {

void Pages::Describe(Engine::Fields& fields) {
  fields.Field("pagesCount", pagesCount);
  fields.Field("pageWidth", pageWidth);
  fields.Field("smooth", smooth);
}

void Pages::OnCreate() { _strip.HeadFor(1, pageWidth); }

void Pages::OnUpdate() {
  if (Engine::RectTransform* rect = GameObject().Rect())
    rect->anchoredPosition = _strip.Glide(rect->anchoredPosition, smooth, Engine::Time::UnscaledDeltaTime());
}

void Pages::OnBeginDrag(Engine::PointerEventData&) {
  if (const Engine::RectTransform* rect = GameObject().Rect()) _strip.BeginDrag(rect->anchoredPosition);
}

void Pages::OnDrag(Engine::PointerEventData& data) {
  _strip.Drag(PageStrip::DraggedDistance(GameObject(), data), pageWidth, pagesCount);
}

void Pages::OnEndDrag(Engine::PointerEventData& data) {
  _strip.EndDrag(PageStrip::DraggedDistance(GameObject(), data), pageWidth, pagesCount);
}

}  // namespace Tessel::UI
