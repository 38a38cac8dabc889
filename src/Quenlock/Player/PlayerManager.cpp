/*
 * OnCreate publishes the manager through a file-local reference that Instance reads, and a later
 * manager replaces an earlier one. The controller is looked up once, in OnStart, so
 * PlayerController() gives null before then.
 */
#include "Quenlock/Player/PlayerManager.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/Player/PlayerController.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::Player::PlayerManager, "Quenlock.Player.PlayerManager", 0)

namespace Quenlock::Player {

namespace {
Engine::Ref<PlayerManager> s_instance;
}

PlayerManager* PlayerManager::Instance() { return s_instance.Get(); }

void PlayerManager::Describe(Engine::Fields& fields) {
  fields.Field("projectilePool", projectilePool);
  fields.Field("projectileDiePool", projectileDiePool);
}

void PlayerManager::OnCreate() { s_instance = this; }

void PlayerManager::OnStart() { _playerController = Engine::Runtime::Get().FindFirst<Player::PlayerController>(); }

}  // namespace Quenlock::Player
