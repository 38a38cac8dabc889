/*
 * Sends each hit on a picture to one event shared by the whole run, and jolts the picture when a
 * ball made the hit. A jolt sets the local position outright, and the per-frame update then draws
 * it back to the rest point stored at start, so a move made by other code is pulled back too.
 */
#include "Quenlock/DestructibleSystem/DestructibleObject.hpp"

#include <algorithm>

#include "Engine/Core/Mathf.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Quenlock/BallSystem/Ball.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::DestructibleSystem::DestructibleObject,
                          "Quenlock.DestructibleSystem.DestructibleObject", 0)

namespace Quenlock::DestructibleSystem {

namespace {
constexpr float SettleRate = 10.0f;  // share of the way back per second
struct AnyDamaged {
  Engine::Event<DestructibleObject&, glm::vec3> event;
};
}  // namespace

Engine::Event<DestructibleObject&, glm::vec3>& DestructibleObject::OnAnyDestructibleObjectDamaged() {
  return Engine::Runtime::Get().Local<AnyDamaged>().event;
}

void DestructibleObject::Describe(Engine::Fields& fields) {
  fields.Field("destructibleSprite", destructibleSprite);
  fields.Field("shakeAmount", shakeAmount, Engine::Range::AtLeast(0));
}

void DestructibleObject::OnStart() { _startPoint = Transform().LocalPosition(); }

void DestructibleObject::Damage(BallSystem::Ball& ball, bool) {
  const glm::vec3 ballPosition = ball.Transform().Position();
  // Listeners run before this hit's jolt, so they see the picture where the ball met it.
  OnAnyDestructibleObjectDamaged().Invoke(*this, ballPosition);
  const glm::vec3 away = Engine::Mathf::Normalize(Transform().Position() - ballPosition);
  // Offset from the rest point, not from the current place, so hits in quick succession do not add
  // up.
  Transform().SetLocalPosition(_startPoint + away * shakeAmount);
}

void DestructibleObject::Damage(bool) { OnAnyDestructibleObjectDamaged().Invoke(*this, Transform().Position()); }

void DestructibleObject::OnUpdate() {
  const glm::vec3 now = Transform().LocalPosition();
  if (now == _startPoint) return;
  // At 0.02 s a frame t is 0.2, so an offset of 0.2 shrinks to 0.16. The clamp makes a frame
  // longer than 0.1 s land on the rest point instead of past it.
  const float t = std::clamp(Engine::Time::DeltaTime() * SettleRate, 0.0f, 1.0f);
  Transform().SetLocalPosition(now + (_startPoint - now) * t);
}

}  // namespace Quenlock::DestructibleSystem
