/*
 * Binds the fields the saved values have in common; the typed classes call this before adding
 * their own.
 */
#include "Tessel/Modules/SaveValueSystem/BaseSaveValue.hpp"

#include "Engine/Data/Fields.hpp"

namespace Tessel::Modules::SaveValueSystem {

void BaseSaveValue::Describe(Engine::Fields& fields) {
  fields.Field("itemID", itemID);
  fields.Field("itemName", itemName);
  fields.Field("itemSprite", itemSprite);
}

}  // namespace Tessel::Modules::SaveValueSystem
