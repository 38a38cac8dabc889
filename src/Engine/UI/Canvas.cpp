/*
 * Lays out one UI tree for a screen size and draws its graphics in walk order. While enabled, the
 * canvas is known to the event system, which calls Apply, and to the renderer, which calls Draw;
 * either may be absent. Both connections are undone on disable.
 */
#include "Engine/UI/Canvas.hpp"

#include <cmath>
#include <optional>

#include "Engine/Data/Fields.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Render/RenderTarget.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/UI/EventSystem.hpp"
#include "Engine/UI/Graphic.hpp"
#include "Engine/UI/UILayout.hpp"
#include "Engine/UI/UIWalk.hpp"

ENGINE_REGISTER_COMPONENT(Engine::Canvas, "Engine.Canvas", 0)

namespace Engine {
namespace {

// The clip rectangle on whole pixels, rounded the way the renderer rounds drawn rectangles.
RectInt PixelClip(const UIRect& clip) {
  const int x0 = int(std::lround(clip.min.x)), y0 = int(std::lround(clip.min.y));
  // The edges are rounded, not the size: 10.4 to 20.6 becomes 10 to 21, a width of 11, though the
  // size 10.2 alone would round to 10. Clips that share an edge therefore still meet.
  return {x0, y0, int(std::lround(clip.max.x)) - x0, int(std::lround(clip.max.y)) - y0};
}

}  // namespace

void Canvas::Apply(glm::vec2 screenSize) {
  _screenSize = screenSize;
  _scaleFactor = UILayout::ScaleFactor(screenSize, ProjectSettings::Current().referenceResolution, matchWidthOrHeight);
  UILayout::Apply(GameObject(), screenSize, _scaleFactor);
  // Passed on at each layout, so a sortingOrder changed while enabled takes effect without
  // enabling the canvas again.
  _drawer.SetOrder(sortingOrder);
}

void Canvas::Draw(RenderTarget& target) {
  if (target.Size() != _screenSize) Apply(target.Size());  // a window resized since the layout
  std::optional<UIRect> clip;  // the clip pushed on the target, if any
  WalkCanvas(GameObject(), [&](const UIElement& element) {
    Graphic* graphic = element.object.GetComponent<Graphic>();
    if (!graphic || !graphic->IsActiveAndEnabled()) return;
    const std::optional<UIRect> wanted = element.clipped ? std::optional(element.clip) : std::nullopt;
    // The clip is touched only when it differs from the last one, so neighbours under the same
    // mask share one push. The old clip is popped before the new one is pushed, which keeps at
    // most one on the target.
    if (wanted != clip) {
      if (clip) target.PopClip();
      if (wanted) target.PushClip(PixelClip(*wanted));
      clip = wanted;
    }
    graphic->Draw(target, element.group.alpha);
  });
  // Without this the last clip would stay on the target and cut whatever is drawn next.
  if (clip) target.PopClip();
}

void Canvas::Describe(Fields& fields) {
  fields.Field("sortingOrder", sortingOrder);
  fields.Field("matchWidthOrHeight", matchWidthOrHeight, Range::Between(0, 1));
}

void Canvas::OnEnable() {
  if (EventSystem* events = EventSystem::Current()) events->Register(*this);
  if (Renderer* renderer = Renderer::Current())
    _drawer = renderer->AddOverlayDrawer(sortingOrder, [this](RenderTarget& target) { Draw(target); });
}

void Canvas::OnDisable() {
  if (EventSystem* events = EventSystem::Current()) events->Unregister(*this);
  // The draw callback captured `this`, so the handle is not kept past the enabled time.
  _drawer.Reset();
}

}  // namespace Engine
