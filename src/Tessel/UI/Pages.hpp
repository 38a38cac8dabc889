#pragma once
// A strip of pagesCount pages of pageWidth that the player swipes sideways:
// it follows the finger and glides to the nearest page when the finger is
// lifted (see PageStrip). Sits on the strip, whose anchored position it owns;
// it starts gliding to the first page when created. Runs on real time, so the
// pages move while the game is paused.
#include "Engine/Scene/Component.hpp"
#include "Engine/UI/PointerHandlers.hpp"
#include "Tessel/UI/PageStrip.hpp"

namespace Tessel::UI {

class Pages : public Engine::Component,
              public Engine::IBeginDragHandler,
              public Engine::IDragHandler,
              public Engine::IEndDragHandler {
 public:
  int pagesCount = 3;
  float pageWidth = 700.0f;  // canvas units
  float smooth = 20.0f;

  // The page the strip rests on or is heading for, from 1.
  int TargetPage() const { return _strip.TargetPage(pageWidth, pagesCount); }

  void OnBeginDrag(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  PageStrip _strip;
};

}  // namespace Tessel::UI
