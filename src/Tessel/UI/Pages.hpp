#pragma once
// A strip of pagesCount pages of pageWidth that the player swipes sideways
// (see SwipedPages). It starts gliding to the first page when created.
#include "Tessel/UI/SwipedPages.hpp"

namespace Tessel::UI {

class Pages : public SwipedPages {
 public:
  int pagesCount = 3;
  float pageWidth = 700.0f;  // canvas units

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override { _strip.HeadFor(1, pageWidth); }

 protected:
  int StripPagesCount() const override { return pagesCount; }
  float StripPageWidth() const override { return pageWidth; }
};

}  // namespace Tessel::UI
