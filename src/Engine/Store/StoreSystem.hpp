#pragma once
// Owns the runtime's save database (both stores) for the runtime's whole life:
// made before every other system and closed after the last object is gone, so
// any hook, OnDestroy included, may read and write the stores.
// Components reach it through SaveStore, Preferences and SaveBatch.
#include <memory>

#include "Engine/Scene/RuntimeSystem.hpp"

namespace Engine {

class SaveDatabase;

class StoreSystem : public RuntimeSystem {
 public:
  static constexpr int kOrder = 50;

  explicit StoreSystem(Runtime& runtime);
  ~StoreSystem() override;

  SaveDatabase& Database() { return *_database; }
  // The current runtime's database; null (with an error logged) when no runtime runs.
  static SaveDatabase* CurrentDatabase();

 private:
  std::unique_ptr<SaveDatabase> _database;
};

}  // namespace Engine
