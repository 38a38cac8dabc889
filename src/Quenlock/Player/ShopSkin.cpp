/*
 * Copies the look of the shop's selected item onto this object's sprite each time the object is
 * enabled or Apply is called. SkinOf follows the chain from item to template to SpriteRenderer and
 * gives null at the first gap.
 */
#include "Quenlock/Player/ShopSkin.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Data/Template.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Player::ShopSkin, "Quenlock.Player.ShopSkin", 0)

namespace Quenlock::Player {

void ShopSkin::Describe(Engine::Fields& fields) {
  fields.Field("shop", shop);
  fields.Field("spriteRenderer", spriteRenderer);
}

void ShopSkin::OnCreate() {
  if (!spriteRenderer) spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

void ShopSkin::OnEnable() { Apply(); }

const Engine::SpriteRenderer* ShopSkin::SkinOf(const Tessel::Modules::ShopSystem::Item* item) {
  const Engine::Template* look = item ? item->ItemObject().Get() : nullptr;
  return look ? look->FindComponent<Engine::SpriteRenderer>() : nullptr;
}

void ShopSkin::Apply() {
  Engine::SpriteRenderer* target = spriteRenderer.Get();
  const Engine::SpriteRenderer* skin = SkinOf(shop ? shop->SelectedItem() : nullptr);
  // Leaving before the first write keeps the old look whole when there is no shop, selection or
  // skin.
  if (!target || !skin) return;
  // Tint and scale are copied each time, since two items may share a picture and differ in these.
  target->color = skin->color;
  target->pixelsPerUnit = skin->pixelsPerUnit;
  // Every ball of a frame's tripling comes here: the picture is read only when it changes.
  if (target->sprite != skin->sprite || !target->GetTexture()) target->LoadSprite(skin->sprite);
}

}  // namespace Quenlock::Player
