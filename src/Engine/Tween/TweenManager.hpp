#pragma once
// Owns every running tween and advances them once per frame, after OnUpdate
// (RuntimeSystem order 300): scaled ones by Time::DeltaTime, unscaled ones by
// Time::UnscaledDeltaTime, each in the order it was made. Tweens made while
// tweens advance (in a completion callback) take their first step next frame.
// Finished tweens leave the list in the same pass; advancing allocates nothing.
//
// Most code goes through the helpers in Tweens.hpp rather than this class.
#include <cstddef>
#include <memory>
#include <vector>

#include "Engine/Scene/RuntimeSystem.hpp"
#include "Engine/Tween/Sequence.hpp"
#include "Engine/Tween/TweenProperty.hpp"

namespace Engine {

class TweenManager : public RuntimeSystem {
 public:
  explicit TweenManager(Runtime& runtime);

  // The running runtime's manager (aborts with a message when no runtime runs).
  static TweenManager& Get();

  // A tween of the property to `to` with the project's default ease.
  Tween Start(TweenProperty property, const glm::vec4& to, float duration);
  // A punch about the property's value by `punch` (Euler degrees for
  // rotations), linear in time; see PunchWave.hpp for the shape.
  Tween StartPunch(TweenProperty property, const glm::vec3& punch, float duration, int vibrato, float elasticity);
  Sequence StartSequence();

  // Kills every running tween whose property targets `target` (see
  // TweenProperty::Target), members of sequences included. Without complete
  // no callback runs. Returns how many were running.
  int KillTweens(const void* target, bool complete = false);
  std::size_t ActiveCount() const;

  void AfterUpdate() override;
  void Shutdown() override;

 private:
  Tween Add(std::shared_ptr<TweenState> state);
  void Advance(float scaledSeconds, float unscaledSeconds);
  static int KillIn(const std::vector<std::shared_ptr<TweenState>>& list, const void* target, bool complete);

  std::vector<std::shared_ptr<TweenState>> _running;
  std::vector<std::shared_ptr<TweenState>> _added;  // made since the last pass began
};

}  // namespace Engine
