/*
 * Registers the fixed-count page strip as a component and exposes its page count, page width and
 * glide smoothing as named fields.
 */
#include "Tessel/UI/Pages.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::Pages, "Tessel.UI.Pages", 0)

namespace Tessel::UI {

void Pages::Describe(Engine::Fields& fields) {
  fields.Field("pagesCount", pagesCount);
  fields.Field("pageWidth", pageWidth);
  fields.Field("smooth", smooth);
}

}  // namespace Tessel::UI
