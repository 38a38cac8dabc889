/*
 * Forwards each call to the current runtime's database, looked up afresh; without one, reads give
 * the default and writes are dropped.
 */
#include "Engine/Store/Preferences.hpp"

#include "Engine/Store/SaveDatabase.hpp"
#include "Engine/Store/StoreSystem.hpp"

namespace Engine {

int Preferences::GetInt(std::string_view key, int defaultValue) {
  SaveDatabase* db = StoreSystem::CurrentDatabase();
  return db ? db->GetPreference(key, defaultValue) : defaultValue;
}

void Preferences::SetInt(std::string_view key, int value) {
  if (SaveDatabase* db = StoreSystem::CurrentDatabase()) db->SetPreference(key, value);
}

}  // namespace Engine
