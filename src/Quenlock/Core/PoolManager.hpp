#pragma once
// A scene's shared pool of brick bursts, for effects that want one. The game's
// own code takes its bursts from the bricks manager.
#include "Engine/Pool/ObjectPool.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Quenlock::Core {

class PoolManager : public Engine::Component {
 public:
  Engine::Ref<Engine::ObjectPool> brickDiePool;

  // The pool manager most recently created; null when there is none.
  static PoolManager* Instance();
  Engine::ObjectPool* BrickDiePool() const { return brickDiePool.Get(); }

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
};

}  // namespace Quenlock::Core
