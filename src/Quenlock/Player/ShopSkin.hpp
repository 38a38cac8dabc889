#pragma once
// Dresses a sprite in the selected item of a shop: the picture, size and tint
// of the SpriteRenderer on the item's itemObject template. The balls and the
// paddle wear the shops' choices so; an item without such a template leaves
// the sprite as it is. The skin is put on whenever the object is enabled (a
// new ball wears the current choice); ShopSkinFollower puts it on again when
// the choice changes.
#include "Engine/Data/Asset.hpp"
#include "Engine/Render/SpriteRenderer.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Modules/ShopSystem/Shop.hpp"

namespace Quenlock::Player {

class ShopSkin : public Engine::Component {
 public:
  Engine::AssetRef<Tessel::Modules::ShopSystem::Shop> shop;
  Engine::Ref<Engine::SpriteRenderer> spriteRenderer;  // default: the one on this object

  // Puts on the shop's selected item.
  void Apply();
  // The sprite an item dresses its wearers in; null when it has none.
  static const Engine::SpriteRenderer* SkinOf(const Tessel::Modules::ShopSystem::Item* item);

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace Quenlock::Player
