/*
 * Puts itself in a shared slot when created and looks up the scene's player controller once at
 * start, so other code can reach both through Instance(). The controller is null before that
 * lookup, and one created afterwards is not picked up.
 */
#include "Quenlock/Player/PlayerManager.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/Player/PlayerController.hpp"
#include "Tessel/Core/InstanceSlot.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Player::PlayerManager, "Quenlock.Player.PlayerManager", 0)

namespace Quenlock::Player {

PlayerManager* PlayerManager::Instance() { return Tessel::Core::InstanceSlot<PlayerManager>::Get(); }

void PlayerManager::Describe(Engine::Fields& fields) {
  fields.Field("projectilePool", projectilePool);
  fields.Field("projectileDiePool", projectileDiePool);
}

void PlayerManager::OnCreate() { Tessel::Core::InstanceSlot<PlayerManager>::Set(this); }

void PlayerManager::OnStart() { _playerController = Engine::Runtime::Get().FindFirst<Player::PlayerController>(); }

}  // namespace Quenlock::Player
