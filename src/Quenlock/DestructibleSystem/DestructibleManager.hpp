#pragma once
// Knows the level's main picture, turns its hits into progress (the share of
// the picture destroyed) and wins the level when at most minRatioToWin of it
// is left, once: later hits past the threshold still send their progress but
// win nothing again. Every hit of any picture shows an effect from diePool.
// Pixels erased without a hit (the paddle gun's stamps, a ball's stamp through
// a hole) count in the frame they go: progress follows every erased pixel.
#include <glm/vec3.hpp>

#include "Engine/Core/Event.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Core/InstanceSlot.hpp"

namespace Engine {
class ObjectPool;
class TemplateRef;
}

namespace Quenlock::DestructibleSystem {

class DestructibleObject;

class DestructibleManager : public Engine::Component {
 public:
  static DestructibleManager* Instance() { return Tessel::Core::InstanceSlot<DestructibleManager>::Get(); }

  // Designer fields.
  float minRatioToWin = 0.05f;
  Engine::Ref<Engine::ObjectPool> diePool;

  // The share of the main picture destroyed, 0 to 1, after each of its hits.
  Engine::Event<float> OnProgressionRatioChanged;

  Engine::ObjectPool* DiePool() const { return diePool.Get(); }
  DestructibleObject* MainDestructibleObject() const { return _mainDestructibleObject.Get(); }
  // Called once per level by the level: the picture becomes the main one and
  // the level's die-effect template, when given, the template of diePool.
  void RegisterMainDestructibleObject(DestructibleObject* mainDestructibleObject,
                                      const Engine::TemplateRef* dieObjectTemplate = nullptr);

  // True when opaqueCount of startOpaqueCount pixels is at or below the share
  // minRatioToWin. The threshold is the decimal the designer wrote: 0.7 wins
  // at 700 of 1000 pixels although the float 0.7 is a hair below 0.7.
  static bool RatioWins(int opaqueCount, int startOpaqueCount, float minRatioToWin);

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void OnAnyDestructibleObjectDamaged(DestructibleObject& object, glm::vec3 point);
  void ReportProgress(const DestructibleObject& object);
  Engine::Routine PrepareStampsNextFrame();

  Engine::Ref<DestructibleObject> _mainDestructibleObject;
  bool _winReported = false;  // the main picture reached its threshold
  int _reportedOpaqueCount = 0;  // the main picture's pixels at the last progress sent
};

}  // namespace Quenlock::DestructibleSystem
