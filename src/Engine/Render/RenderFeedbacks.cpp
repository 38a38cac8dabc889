/*
 * Turns played feedback effects into state that drawing can query. The constructor installs
 * handlers that append shakes and flashes to two lists, while a burst acts on the particle system
 * at once and leaves nothing behind. Advance reads both clocks once and drops what has ended.
 * ShakeOffset and TintOf measure progress against that stored reading, so queries between two
 * calls of Advance agree on the moment.
 */
#include "Engine/Render/RenderFeedbacks.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/Time.hpp"
#include "Engine/Feedback/CameraShakeFeedback.hpp"
#include "Engine/Feedback/ColorFlashFeedback.hpp"
#include "Engine/Feedback/ParticleBurstFeedback.hpp"
#include "Engine/Render/ParticleSystem.hpp"
#include "Engine/Render/SpriteRenderer.hpp"

namespace Engine {

RenderFeedbacks::RenderFeedbacks() {
  // The shake and flash handlers hold this, so they must be removed before the object goes, which
  // the destructor does.
  CameraShakeFeedback::SetHandler([this](const CameraShakeFeedback& f, bool unscaled) {
    _shakes.push_back({Now(unscaled), f.duration, f.amplitude, f.vibrato});
  });
  ColorFlashFeedback::SetHandler([this](const ColorFlashFeedback& f, bool unscaled) {
    _flashes.push_back({Ref<GameObject>(&f.Target()), f.color, Now(unscaled), f.duration});
  });
  ParticleBurstFeedback::SetHandler([](const ParticleBurstFeedback& f, bool) {
    ParticleSystem* particles = f.Target().GetComponentInChildren<ParticleSystem>();
    if (!particles) return;
    if (f.count > 0) particles->Emit(f.count);
    else particles->Play();
  });
}

RenderFeedbacks::~RenderFeedbacks() {
  CameraShakeFeedback::SetHandler(nullptr);
  ColorFlashFeedback::SetHandler(nullptr);
  ParticleBurstFeedback::SetHandler(nullptr);
}

RenderFeedbacks::Clock RenderFeedbacks::Now(bool unscaled) {
  return {unscaled ? Time::UnscaledTimeSinceStart() : Time::TimeSinceStart(), unscaled};
}

// A duration of zero or less counts as done, which avoids the division and lets the next Advance
// drop the effect.
float RenderFeedbacks::Progress(Clock clock, float duration) const {
  const double now = clock.unscaled ? _nowUnscaled : _now;
  return duration > 0.0f ? float((now - clock.start) / duration) : 1.0f;
}

void RenderFeedbacks::Advance() {
  _now = Time::TimeSinceStart();
  _nowUnscaled = Time::UnscaledTimeSinceStart();
  std::erase_if(_shakes, [&](const Shake& s) { return Progress(s.clock, s.duration) >= 1.0f; });
  std::erase_if(_flashes, [&](const Flash& f) { return !f.target || Progress(f.clock, f.duration) >= 1.0f; });
}

glm::vec2 RenderFeedbacks::ShakeOffset() const {
  glm::vec2 offset(0.0f);
  for (const Shake& s : _shakes) {
    // Circles of a shrinking radius, vibrato of them over the duration.
    const float p = std::clamp(Progress(s.clock, s.duration), 0.0f, 1.0f);
    const float angle = 2.0f * std::numbers::pi_v<float> * float(s.vibrato) * p;
    // With amplitude 0.2, vibrato 2 and p 0.25 the angle is pi and the radius 0.15, so the offset
    // is (0, -0.15). Shakes running together add up.
    offset += s.amplitude * (1.0f - p) * glm::vec2(std::sin(angle), std::cos(angle));
  }
  return offset;
}

Color RenderFeedbacks::TintOf(const SpriteRenderer& sprite) const {
  // The newest flash over the sprite wins.
  for (auto flash = _flashes.rbegin(); flash != _flashes.rend(); ++flash) {
    const GameObject* target = flash->target.Get();
    if (target && sprite.GameObject().IsChildOf(*target))
      return Color::Lerp(flash->color, sprite.color, Progress(flash->clock, flash->duration));
  }
  return sprite.color;
}

}  // namespace Engine
