/*
 * Passes each call on to the database StoreSystem gives for the current runtime, looked up anew
 * every time, so no state is kept here. Without a database the getters return the caller's default
 * and PlayerNotice an empty string.
 */
#include "Engine/Store/SaveStore.hpp"

#include "Engine/Store/SaveDatabase.hpp"
#include "Engine/Store/StoreSystem.hpp"

namespace Engine {

int SaveStore::GetInt(std::string_view key, int defaultValue) {
  SaveDatabase* db = StoreSystem::CurrentDatabase();
  return db ? db->GetInt(key, defaultValue) : defaultValue;
}

bool SaveStore::GetBool(std::string_view key, bool defaultValue) {
  SaveDatabase* db = StoreSystem::CurrentDatabase();
  return db ? db->GetBool(key, defaultValue) : defaultValue;
}

float SaveStore::GetFloat(std::string_view key, float defaultValue) {
  SaveDatabase* db = StoreSystem::CurrentDatabase();
  return db ? db->GetFloat(key, defaultValue) : defaultValue;
}

// With no current database the value is dropped; the caller gets no result to tell by, only the
// error CurrentDatabase logs.
void SaveStore::SetInt(std::string_view key, int value) {
  if (SaveDatabase* db = StoreSystem::CurrentDatabase()) db->SetInt(key, value);
}

void SaveStore::SetBool(std::string_view key, bool value) {
  if (SaveDatabase* db = StoreSystem::CurrentDatabase()) db->SetBool(key, value);
}

void SaveStore::SetFloat(std::string_view key, float value) {
  if (SaveDatabase* db = StoreSystem::CurrentDatabase()) db->SetFloat(key, value);
}

std::string SaveStore::PlayerNotice() {
  SaveDatabase* db = StoreSystem::CurrentDatabase();
  return db ? db->PlayerNotice() : std::string();
}

}  // namespace Engine
