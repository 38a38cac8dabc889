/*
 * Lists the page count, page width and smoothing as data fields, with lower bounds of 1 and 0 for
 * the first two.
 */
#include "Tessel/UI/Pages.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::Pages, "Tessel.UI.Pages", 0)

namespace Tessel::UI {

void Pages::Describe(Engine::Fields& fields) {
  fields.Field("pagesCount", pagesCount, Engine::Range::AtLeast(1));
  fields.Field("pageWidth", pageWidth, Engine::Range::AtLeast(0));
  fields.Field("smooth", smooth);
}

}  // namespace Tessel::UI
