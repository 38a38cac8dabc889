/*
 * Registers the component, describes its pool reference and keeps the static reference behind
 * Instance(), which the OnCreate of a newer manager overwrites.
 */
#include "Quenlock/Core/PoolManager.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Core::PoolManager, "Quenlock.Core.PoolManager", 0)

namespace Quenlock::Core {

namespace {
Engine::Ref<PoolManager> s_instance;
}

PoolManager* PoolManager::Instance() { return s_instance.Get(); }

void PoolManager::Describe(Engine::Fields& fields) { fields.Field("brickDiePool", brickDiePool); }

void PoolManager::OnCreate() { s_instance = this; }

}  // namespace Quenlock::Core
