/*
 * Registers the system that opens the save database on construction, at the path worked out from
 * the runtime's saveDir option, and gives static access to it through the current runtime.
 */
#include "Engine/Store/StoreSystem.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Store/SaveDatabase.hpp"
#include "Engine/Store/SaveLocation.hpp"

namespace Engine {
namespace {
const bool registered = RegisterSystem(StoreSystem::kOrder, [](Runtime& runtime) {
  return std::make_unique<StoreSystem>(runtime);
});
}  // namespace

StoreSystem::StoreSystem(Runtime& runtime)
    : _database(std::make_unique<SaveDatabase>(SaveLocation::DatabasePath(runtime.Options().saveDir))) {}

// Defined here because unique_ptr needs the complete SaveDatabase type to delete it.
StoreSystem::~StoreSystem() = default;

SaveDatabase* StoreSystem::CurrentDatabase() {
  StoreSystem* system = Runtime::CurrentSystem<StoreSystem>();
  if (!system) {
    Debug::LogError("The save stores are used while no runtime runs");
    return nullptr;
  }
  return &system->Database();
}

}  // namespace Engine
