/*
 * Sets up the listed shops in list order and indexes them by identifier, so TryGetShop answers
 * from the map without walking the list.
 */
#include "Tessel/Modules/ShopSystem/ShopManager.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::ShopSystem::ShopManager, "Tessel.Modules.ShopSystem.ShopManager", 0)

namespace Tessel::Modules::ShopSystem {

void ShopManager::Describe(Engine::Fields& fields) { fields.Field("allShops", allShops, Engine::ListRule{.distinct = true, .noNull = true}); }

void ShopManager::Setup(Core::TesselManager&) {
  _instance = this;
  _shopsDic.clear();
  for (const Engine::AssetRef<Shop>& shop : allShops) {
    if (!shop) continue;
    shop->Setup(*this);
    // try_emplace leaves an existing entry alone, so a later shop with a taken identifier is set
    // up but not found.
    _shopsDic.try_emplace(shop->ShopID(), shop.Get());
  }
}

bool ShopManager::TryGetShop(const std::string& shopID, Shop*& shop) const {
  const auto found = _shopsDic.find(shopID);
  // The out parameter is written on a miss too: it becomes null.
  shop = found == _shopsDic.end() ? nullptr : found->second;
  return shop != nullptr;
}

}  // namespace Tessel::Modules::ShopSystem
