/*
 * Ties a batch to an object's lifetime; the database chosen at construction must outlive it,
 * because the destructor ends the batch there.
 */
#include "Engine/Store/SaveBatch.hpp"

#include "Engine/Store/SaveDatabase.hpp"
#include "Engine/Store/StoreSystem.hpp"

namespace Engine {

SaveBatch::SaveBatch() : _database(StoreSystem::CurrentDatabase()) {
  if (_database) _database->BeginBatch();
}

SaveBatch::SaveBatch(SaveDatabase& database) : _database(&database) { _database->BeginBatch(); }

SaveBatch::~SaveBatch() {
  if (_database) _database->EndBatch();
}

}  // namespace Engine
