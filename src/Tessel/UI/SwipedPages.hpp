#pragma once
// What the kit's swiped strips share: the strip's object follows the finger
// and, when it is lifted, glides to the nearest page (see PageStrip). The
// component owns the strip's anchored position and moves it on real time, so
// the pages move while the game is paused. Subclasses say how many pages of
// which width there are, and whether the strip may be dragged.
#include "Engine/Scene/Component.hpp"
#include "Engine/UI/PointerHandlers.hpp"
#include "Tessel/UI/PageStrip.hpp"

namespace Tessel::UI {

class SwipedPages : public Engine::Component,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler {
 public:
  float smooth = 20.0f;  // the glide's smoothing time is the frame's time times this

  // The page the strip rests on or is heading for, from 1.
  int TargetPage() const { return _strip.TargetPage(StripPageWidth(), StripPagesCount()); }

  void OnBeginDrag(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;
  void OnUpdate() override;

 protected:
  virtual int StripPagesCount() const = 0;
  virtual float StripPageWidth() const = 0;
  // Whether moves and the end of a drag count (the start always does).
  virtual bool CanDrag() const { return true; }
  void PlaceStrip(glm::vec2 position);

  PageStrip _strip;
};

}  // namespace Tessel::UI
