/*
 * Lists the bricks at the start and strikes each destructible one off as its death is announced
 * through the event shared by all bricks. Each death struck off shows a burst, and the one that
 * empties the list wins the level.
 */
#include "Quenlock/BricksSystem/BricksManager.hpp"

#include <algorithm>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Pool/ObjectPool.hpp"
#include "Engine/Render/ParticleSystem.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/BricksSystem/DestructibleBrick.hpp"
#include "Quenlock/Gateway/ILevelGateway.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::BricksSystem::BricksManager, "Quenlock.BricksSystem.BricksManager", 0)

namespace Quenlock::BricksSystem {

void BricksManager::Describe(Engine::Fields& fields) { fields.Field("brickDiePool", brickDiePool); }

void BricksManager::OnCreate() {
  Tessel::Core::InstanceSlot<BricksManager>::Set(this);
  _allBricks.clear();
  _allDestructibleBricks.clear();
}

void BricksManager::OnEnable() { BrickBase::OnAnyBrickDie().Add(this, &BricksManager::OnAnyBrickDie); }

void BricksManager::OnDisable() { BrickBase::OnAnyBrickDie().Remove(this, &BricksManager::OnAnyBrickDie); }

void BricksManager::OnStart() {
  Engine::Runtime& runtime = Engine::Runtime::Get();
  for (DestructibleBrick* brick : runtime.FindAll<DestructibleBrick>()) _allDestructibleBricks.emplace_back(brick);
  // This list also holds the destructible bricks, and deaths do not shorten it.
  for (BrickBase* brick : runtime.FindAll<BrickBase>()) _allBricks.emplace_back(brick);
}

void BricksManager::OnAnyBrickDie(BrickBase& brick) {
  auto* destructible = dynamic_cast<DestructibleBrick*>(&brick);
  // Other kinds of brick neither burst nor count towards the win.
  if (!destructible) return;
  const auto found = std::find(_allDestructibleBricks.begin(), _allDestructibleBricks.end(), destructible);
  // A brick that was not there when OnStart made the list is ignored here.
  if (found == _allDestructibleBricks.end()) return;
  _allDestructibleBricks.erase(found);
  SpawnBurst(*destructible);
  // Reached only after a removal, so a level that starts without destructible bricks is not won
  // here. With two left, the first death returns at this line and the second goes on to Win.
  if (!_allDestructibleBricks.empty()) return;
  Engine::Debug::Log("All Bricks Done WIN!!!!!!!!!!!!");
  if (Gateway::ILevelGateway* level = Gateway::ILevelGateway::Instance()) level->Win();
}

void BricksManager::SpawnBurst(const DestructibleBrick& brick) {
  if (!brickDiePool) return;
  Engine::GameObject* effect = brickDiePool->Spawn(brick.Transform().Position());
  if (!effect) return;
  if (auto* particles = effect->GetComponentInChildren<Engine::ParticleSystem>(true)) {
    // The spawn enabled the effect before its colour was known: burst again in it.
    particles->startColor = brick.MainColor();
    particles->Clear();
    particles->Play();
  }
}

}  // namespace Quenlock::BricksSystem
