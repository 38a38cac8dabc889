#pragma once
// Keeps the scene's skins on the shops' choices: when the selection of one of
// its shops changes, every enabled ShopSkin of the scene is dressed again.
// One listener for the whole scene, since hundreds of balls subscribing one by
// one would each copy the shop's listener list.
#include <vector>

#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Component.hpp"
#include "Tessel/Modules/ShopSystem/Shop.hpp"

namespace Quenlock::Player {

class ShopSkinFollower : public Engine::Component {
 public:
  std::vector<Engine::AssetRef<Tessel::Modules::ShopSystem::Shop>> shops;

  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSelectedItemChanged(Tessel::Modules::ShopSystem::Item* item);
};

}  // namespace Quenlock::Player
