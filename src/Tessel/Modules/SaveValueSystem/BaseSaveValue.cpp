/*
 * Binds the identity fields that the float and int values extend.
 */
#include "Tessel/Modules/SaveValueSystem/BaseSaveValue.hpp"

#include "Engine/Data/Fields.hpp"

namespace Tessel::Modules::SaveValueSystem {

void BaseSaveValue::Describe(Engine::Fields& fields) {
  // Part of the store key: a changed itemID no longer finds the old stored value.
  fields.Field("itemID", itemID, Engine::Names::UniqueId("saved value"));
  fields.Field("itemName", itemName);
  fields.Field("itemSprite", itemSprite, Engine::AssetFile::Image);
}

}  // namespace Tessel::Modules::SaveValueSystem
