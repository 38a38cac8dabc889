#pragma once
// Keeps the level's bricks, shows a burst in the brick's colour where a
// destructible brick dies and wins the level when the last one is gone.
#include <vector>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Core/InstanceSlot.hpp"

namespace Engine {
class ObjectPool;
}

namespace Quenlock::BricksSystem {

class BrickBase;
class DestructibleBrick;

class BricksManager : public Engine::Component {
 public:
  static BricksManager* Instance() { return Tessel::Core::InstanceSlot<BricksManager>::Get(); }

  Engine::Ref<Engine::ObjectPool> brickDiePool;  // designer field: the burst effect

  // Every brick of the level, listed on the manager's first frame.
  const std::vector<Engine::Ref<BrickBase>>& AllBricks() const { return _allBricks; }
  // The destructible bricks still alive.
  const std::vector<Engine::Ref<DestructibleBrick>>& AllDestructibleBricks() const { return _allDestructibleBricks; }

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void OnAnyBrickDie(BrickBase& brick);
  void SpawnBurst(const DestructibleBrick& brick);

  std::vector<Engine::Ref<BrickBase>> _allBricks;
  std::vector<Engine::Ref<DestructibleBrick>> _allDestructibleBricks;
};

}  // namespace Quenlock::BricksSystem
