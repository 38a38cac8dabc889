/*
 * Builds a slot for each item in the shop and keeps them in step with its selection. A tap goes
 * from the slot through TrySelectItem to the shop; the answer comes back separately, as the shop's
 * event calling Refresh, which passes the selected item to the slots. The slots are made once, in
 * OnCreate, while the subscription lasts from OnEnable to OnDisable.
 */
#include "Tessel/Modules/ShopSystem/ShopUI.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Data/Instantiate.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::ShopSystem::ShopUI, "Tessel.Modules.ShopSystem.ShopUI", 0)

namespace Tessel::Modules::ShopSystem {

void ShopUI::Describe(Engine::Fields& fields) {
  fields.Field("shop", shop);
  fields.Field("pagesLayoutGroup", pagesLayoutGroup);
  fields.Field("slotTemplate", slotTemplate);
}

void ShopUI::OnCreate() {
  if (ShopItemSlot* slot = slotTemplate.Get()) slot->GameObject().SetActive(false);
  MakeSlots();
}

void ShopUI::MakeSlots() {
  ShopItemSlot* slotTemplateComponent = slotTemplate.Get();
  UI::PagesLayout::PagesLayoutGroup* pages = pagesLayoutGroup.Get();
  if (!shop || !slotTemplateComponent || !pages) {
    Engine::Debug::LogWarning("ShopUI " + GameObject().Name() + " needs a shop, a slot template and pages", &GameObject());
    return;
  }
  Engine::GameObject& original = slotTemplateComponent->GameObject();
  for (const Engine::AssetRef<Item>& item : shop->AllItems()) {
    if (!item) continue;
    Engine::GameObject* copy = Engine::Instantiate(original, original.Parent());
    // The template was switched off in OnCreate, so its copy is switched on explicitly.
    copy->SetActive(true);
    pages->AddItem(*copy);
    ShopItemSlot* slot = copy->GetComponent<ShopItemSlot>();
    slot->Setup(*item, *this);
    _shopItemSlots.emplace_back(slot);
    // Compared by address, since item and selection are the same asset object. The copy must
    // already be in the pages before they can turn to it.
    if (item.Get() == shop->SelectedItem()) pages->SetPageTo(*copy, true);
  }
}

void ShopUI::OnEnable() {
  if (!shop) return;
  shop->OnSelectedItemChanged.Add(this, &ShopUI::Refresh);
  // The event reports changes only, so the current selection is applied by hand; it also covers
  // changes missed while disabled.
  Refresh(shop->SelectedItem());
}

void ShopUI::OnDisable() {
  if (shop) shop->OnSelectedItemChanged.Remove(this, &ShopUI::Refresh);
}

void ShopUI::TrySelectItem(Item& item) {
  if (shop) shop->TrySelectItem(item);
}

void ShopUI::Refresh(Item* selectedItem) {
  // Slots are held as Refs, so one that has been destroyed is skipped.
  for (const Engine::Ref<ShopItemSlot>& slot : _shopItemSlots)
    if (slot) slot->UpdateSlot(selectedItem);
}

}  // namespace Tessel::Modules::ShopSystem
