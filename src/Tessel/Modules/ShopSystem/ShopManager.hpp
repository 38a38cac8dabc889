#pragma once
// The kit module that sets the shops up (selection and ownership loaded once,
// when the kit boots) and finds them by shopID; the first shop of an id wins.
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Core/ISetup.hpp"
#include "Tessel/Modules/ShopSystem/Shop.hpp"
#include "Tessel/Core/InstanceSlot.hpp"

namespace Tessel::Modules::ShopSystem {

class ShopManager : public Engine::Component, public Core::ISetup {
 public:
  std::vector<Engine::AssetRef<Shop>> allShops;

  // Set by Setup; empty before the kit boots and once the module is gone.
  static ShopManager* Instance() { return Tessel::Core::InstanceSlot<ShopManager>::Get(); }

  void Setup(Core::TesselManager& tesselManager) override;
  bool TryGetShop(const std::string& shopID, Shop*& shop) const;

  void Describe(Engine::Fields& fields) override;

 private:

  std::unordered_map<std::string, Shop*> _shopsDic;
};

}  // namespace Tessel::Modules::ShopSystem
