#pragma once
// A persisted setting (sound on, a volume, ...): a designer asset with an
// identifier that forms its key in the key-value save store. Loaded when the
// kit is set up, announced on every change, written back by the root
// manager's save only when it changed since the last load or save.
#include <string>

#include "Engine/Data/Asset.hpp"

namespace Tessel::Modules::SaveValueSystem {

class BaseSaveValue : public Engine::Asset {
 public:
  std::string itemID = "ID";
  std::string itemName = "Item Name";
  std::string itemSprite;  // image under assets/, empty for none

  const std::string& ItemID() const { return itemID; }
  const std::string& ItemName() const { return itemName; }
  const std::string& ItemSprite() const { return itemSprite; }
  bool HasChanged() const { return _hasChanged; }

  // Loads the value (default when the store has none), limited and announced.
  virtual void Setup() = 0;
  // Writes the value if it changed since the last load or save.
  virtual void Save() = 0;

  void Describe(Engine::Fields& fields) override;

 protected:
  virtual std::string GetStoreKey() const = 0;

  bool _hasChanged = false;
};

}  // namespace Tessel::Modules::SaveValueSystem
