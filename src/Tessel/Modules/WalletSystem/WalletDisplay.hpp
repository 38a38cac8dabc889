/*
 * Declares the display and its choice of amount, and gives that choice readable names for the
 * engine. The public fields are the designer's settings, while the private part handles the
 * subscription and the animation.
 */
#pragma once
// Shows a wallet's total or current-game amount, and can punch an icon on
// every change that is not a reset.
#include <string_view>

#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/UI/UIImage.hpp"
#include "Tessel/Modules/Shared/BaseDisplay.hpp"
#include "Tessel/Modules/Shared/IconPunch.hpp"
#include "Tessel/Modules/WalletSystem/Wallet.hpp"

namespace Tessel::Modules::WalletSystem {

// The values double as positions in the EnumNames list below, so a new entry belongs in both
// places, in the same order.
enum class WalletDisplayType { MainValue = 0, CurrentGameValue = 1 };

class WalletDisplay : public Shared::BaseDisplay {
 public:
  WalletDisplayType type = WalletDisplayType::MainValue;
  Engine::AssetRef<Wallet> wallet;
  Engine::Ref<Engine::UIImage> walletImage;
  bool animateWhenUpdated = false;
  // Used only when animateWhenUpdated is on; may stay empty.
  Engine::Ref<Engine::GameObject> iconToAnimate;

  std::string GetDisplayName() const override;
  void Describe(Engine::Fields& fields) override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Event<WalletModifyData>& WatchedEvent() const;
  void OnWalletChanged(WalletModifyData data);

  // A member, so the same punch object serves every change of this display.
  Shared::IconPunch _punch;
};

}  // namespace Tessel::Modules::WalletSystem

template <>
struct Engine::EnumNames<Tessel::Modules::WalletSystem::WalletDisplayType> {
  static constexpr std::string_view names[] = {"MainValue", "CurrentGameValue"};
};
