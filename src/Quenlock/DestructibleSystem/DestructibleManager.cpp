#include "Quenlock/DestructibleSystem/DestructibleManager.hpp"

#include "Engine/Core/DecimalText.hpp"
#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Engine/Pool/ObjectPool.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/DestructibleSystem/DestructibleObject.hpp"
#include "Quenlock/DestructibleSystem/StampPreparer.hpp"
#include "Quenlock/Gateway/ILevelGateway.hpp"
#include "Tessel/Core/TesselManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::DestructibleSystem::DestructibleManager,
                          "Quenlock.DestructibleSystem.DestructibleManager", 0)

namespace Quenlock::DestructibleSystem {

namespace {
// The float nearest a designer's decimal may lie a hair below it (0.7f is
// 0.69999999); a relative tolerance of about float's rounding keeps that
// decimal's own pixel count a win, and is far below one pixel of any picture.
constexpr double ThresholdTolerance = 1e-7;
}  // namespace

void DestructibleManager::Describe(Engine::Fields& fields) {
  fields.Field("minRatioToWin", minRatioToWin, Engine::Range::Between(0, 1));
  fields.Field("diePool", diePool);
}

void DestructibleManager::OnCreate() { Tessel::Core::InstanceSlot<DestructibleManager>::Set(this); }

void DestructibleManager::OnEnable() {
  DestructibleObject::OnAnyDestructibleObjectDamaged().Add(this, &DestructibleManager::OnAnyDestructibleObjectDamaged);
}

void DestructibleManager::OnDisable() {
  DestructibleObject::OnAnyDestructibleObjectDamaged().Remove(this,
                                                              &DestructibleManager::OnAnyDestructibleObjectDamaged);
}

void DestructibleManager::RegisterMainDestructibleObject(DestructibleObject* mainDestructibleObject,
                                                         const Engine::TemplateRef* dieObjectTemplate) {
  if (diePool && dieObjectTemplate) diePool->SetPoolTemplate(*dieObjectTemplate);
  _mainDestructibleObject.Reset(mainDestructibleObject);
  _winReported = false;
  const Engine::DestructibleSprite* sprite = mainDestructibleObject ? mainDestructibleObject->DestructibleSprite() : nullptr;
  if (!sprite) return;
  _reportedOpaqueCount = sprite->Picture().OpaqueCount();
  StartRoutine(PrepareStampsNextFrame());
}

// The level's first frame is shown before its stamps are prepared: a ball
// waits on the paddle for the player's drag, so nothing is stamped before.
Engine::Routine DestructibleManager::PrepareStampsNextFrame() {
  co_await Engine::NextFrame();
  const DestructibleObject* picture = _mainDestructibleObject.Get();
  if (const Engine::DestructibleSprite* sprite = picture ? picture->DestructibleSprite() : nullptr)
    StampPreparer::PrepareFor(*sprite);
}

bool DestructibleManager::RatioWins(int opaqueCount, int startOpaqueCount, float minRatioToWin) {
  if (startOpaqueCount <= 0) return true;  // nothing to erase: the alpha ratio reads 0
  // For 0.7f of 1000 pixels the plain product is about 699.99999, which would refuse 700. The
  // tolerance lifts it to about 700.00006, so 700 wins and 701 does not.
  const double threshold = double(minRatioToWin) * double(startOpaqueCount) * (1.0 + ThresholdTolerance);
  return double(opaqueCount) <= threshold;
}

void DestructibleManager::OnAnyDestructibleObjectDamaged(DestructibleObject& object, glm::vec3 point) {
  if (diePool) diePool->Spawn(point);
  if (&object == _mainDestructibleObject.Get()) ReportProgress(object);
}

// After the frame's physics: a hit of this frame has sent its progress already.
void DestructibleManager::OnUpdate() {
  const DestructibleObject* picture = _mainDestructibleObject.Get();
  const Engine::DestructibleSprite* sprite = picture ? picture->DestructibleSprite() : nullptr;
  if (sprite && sprite->Picture().OpaqueCount() != _reportedOpaqueCount) ReportProgress(*picture);
}

void DestructibleManager::ReportProgress(const DestructibleObject& object) {
  const Engine::DestructibleSprite* sprite = object.DestructibleSprite();
  if (!sprite) return;
  const float ratio = sprite->AlphaRatio();
  _reportedOpaqueCount = sprite->Picture().OpaqueCount();
  if (Tessel::Core::TesselManager::DebugMode())  // a line a hit: only a debug run wants them
    Engine::Debug::Log(Engine::DecimalText(ratio) + " - " + object.GameObject().Name(), &object.GameObject());
  OnProgressionRatioChanged.Invoke(1.0f - ratio);
  if (_winReported || !RatioWins(sprite->Picture().OpaqueCount(), sprite->StartOpaqueCount(), minRatioToWin)) return;
  _winReported = true;
  Engine::Debug::Log("Win");
  if (Gateway::ILevelGateway* level = Gateway::ILevelGateway::Instance()) level->Win();
}

}  // namespace Quenlock::DestructibleSystem
