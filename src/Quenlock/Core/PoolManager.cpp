/*
 * Publishes the scene's pool manager through an instance slot and describes its one pool
 * reference.
 */
#include "Quenlock/Core/PoolManager.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Core/InstanceSlot.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Core::PoolManager, "Quenlock.Core.PoolManager", 0)

namespace Quenlock::Core {

PoolManager* PoolManager::Instance() { return Tessel::Core::InstanceSlot<PoolManager>::Get(); }

void PoolManager::Describe(Engine::Fields& fields) { fields.Field("brickDiePool", brickDiePool); }

// Set on creation, so Instance can find this component before any OnStart that follows.
void PoolManager::OnCreate() { Tessel::Core::InstanceSlot<PoolManager>::Set(this); }

}  // namespace Quenlock::Core
