/*
 * Plays a scale punch on an icon, at most one per frame while that punch is still active.
 */
#include "Tessel/Modules/Shared/IconPunch.hpp"

#include "Engine/Core/Time.hpp"
#include "Engine/Scene/Transform.hpp"
#include "Engine/Tween/Tweens.hpp"

namespace Tessel::Modules::Shared {
namespace {
constexpr glm::vec3 kPunch{0.1f, 0.1f, 0.1f};
constexpr float kDuration = 0.2f;
constexpr int kVibrato = 10;
constexpr float kElasticity = 1.0f;
}  // namespace

void IconPunch::Play(Engine::Transform& icon) {
  const long long frame = Engine::Time::FrameCount();
  if (frame == _frame && _tween.IsActive()) return;
  Engine::Tweens::KillTweens(icon);
  // A punch cut off midway leaves the icon off its normal size; without this the next one would
  // start from there and the error could build up.
  icon.SetLocalScale(glm::vec3(1.0f));
  _tween = Engine::Tweens::PunchScale(icon, kPunch, kDuration, kVibrato, kElasticity);
  _frame = frame;
}

}  // namespace Tessel::Modules::Shared
