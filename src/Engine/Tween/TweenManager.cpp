/*
 * Keeps tweens in two lists: new ones wait in _added, and once per frame Advance moves them to
 * _running, steps those that still play and drops the finished. The split lets callbacks make
 * tweens during that walk without changing the list being walked. A killed tween stays listed
 * until the next pass, so counting and killing by target test IsPlaying first.
 */
#include "Engine/Tween/TweenManager.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Engine/Core/Time.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Tween/TweenState.hpp"

namespace Engine {

namespace {

constexpr int kOrder = 300;

const bool registered = RegisterSystem(kOrder, [](Runtime& r) { return std::make_unique<TweenManager>(r); });

}  // namespace

TweenManager::TweenManager(Runtime& /*runtime*/) {
  _running.reserve(256);
  _added.reserve(64);
}

TweenManager& TweenManager::Get() {
  auto* manager = Runtime::Get().System<TweenManager>();
  if (!manager) {
    std::fprintf(stderr, "TweenManager::Get: the runtime has no tween manager\n");
    std::abort();
  }
  return *manager;
}

Tween TweenManager::Start(TweenProperty property, const glm::vec4& to, float duration) {
  auto state = std::make_shared<TweenState>(std::move(property), TweenState::Motion::To, to, duration);
  state->ease = DefaultEase();
  return Add(std::move(state));
}

Tween TweenManager::StartPunch(TweenProperty property, const glm::vec3& punch, float duration, int vibrato,
                               float elasticity) {
  auto state = std::make_shared<TweenState>(std::move(property), TweenState::Motion::Punch,
                                            glm::vec4(punch, 0.0f), duration);
  // No ease is set here, unlike in Start, so the project default is not applied to a punch.
  state->vibrato = vibrato;
  state->elasticity = elasticity;
  return Add(std::move(state));
}

Sequence TweenManager::StartSequence() {
  auto state = std::make_shared<TweenState>();
  // Queued while still empty; Append, Join and Insert fill it through the returned handle.
  _added.push_back(state);
  return Sequence(std::move(state));
}

Tween TweenManager::Add(std::shared_ptr<TweenState> state) {
  _added.push_back(state);
  return Tween(std::move(state));
}

int TweenManager::KillTweens(const void* target, bool complete) {
  // Sequences have no target of their own, so null would otherwise match them.
  if (!target) return 0;
  return KillIn(_running, target, complete) + KillIn(_added, target, complete);
}

int TweenManager::KillIn(const std::vector<std::shared_ptr<TweenState>>& list, const void* target, bool complete) {
  // By index: completing calls back, and a callback may make tweens (into _added).
  int killed = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Refers to the state itself, not the list slot, so it stays valid if a callback makes _added
    // reallocate.
    TweenState& state = *list[i];
    if (!state.IsPlaying() || state.Property().Target() != target) continue;
    state.Kill(complete);
    ++killed;
  }
  return killed;
}

std::size_t TweenManager::ActiveCount() const {
  auto playing = [](const auto& state) { return state->IsPlaying(); };
  return static_cast<std::size_t>(std::count_if(_running.begin(), _running.end(), playing) +
                                  std::count_if(_added.begin(), _added.end(), playing));
}

void TweenManager::AfterUpdate() { Advance(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

void TweenManager::Advance(float scaledSeconds, float unscaledSeconds) {
  // New tweens go behind the older ones, which keeps them in the order they were made.
  _running.insert(_running.end(), std::make_move_iterator(_added.begin()), std::make_move_iterator(_added.end()));
  _added.clear();
  // Callbacks only ever add to _added, so this walk sees a list that holds still.
  for (const auto& state : _running) {
    // Playing is tested at each step because an earlier tween's callback may have killed this one.
    if (!state->IsPlaying() || state->InSequence()) continue;  // a sequence drives its members
    state->Advance(state->unscaled ? unscaledSeconds : scaledSeconds);
  }
  std::erase_if(_running, [](const auto& state) { return !state->IsPlaying(); });
}

void TweenManager::Shutdown() {
  // Kill first, then drop: callbacks and targets are let go before the objects go.
  for (const auto& state : _running) state->Kill(false);
  // Tweens still waiting for their first step are killed too.
  for (const auto& state : _added) state->Kill(false);
  _running.clear();
  _added.clear();
}

}  // namespace Engine
