/*
 * Keeps a list of live particles that Emit appends to, Simulate moves and thins out, and Draw
 * turns into one triangle list. Enabling the component may start a burst, each update steps the
 * list by the frame time, and disabling empties it. Colour, lifetime and gravity are read from the
 * fields when used, so changing them affects particles already in flight, while speed, size and
 * spin are fixed at emission.
 */
#include "Engine/Render/ParticleSystem.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <numbers>

#include "Engine/Core/Random.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Render/RenderTarget.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {

void ParticleSystem::Describe(Fields& fields) {
  fields.Field("startColor", startColor);
  fields.Field("startSpeed", startSpeed);
  fields.Field("startLifetime", startLifetime, Range::AtLeast(0));
  fields.Field("startSize", startSize, Range::AtLeast(0));
  fields.Field("gravityModifier", gravityModifier);
  fields.Field("burstCount", burstCount, Range::Between(0, kParticleLimit));
  fields.Field("playOnEnable", playOnEnable);
  fields.Field("sortingOrder", sortingOrder);
  fields.Field("maxParticles", maxParticles, Range::Between(0, kParticleLimit));
  fields.Field("sprite", sprite, AssetFile::Image);
  fields.Field("sizeSpread", sizeSpread, Range::Between(0, 1));
  fields.Field("spin", spin, Range::AtLeast(0));
}

// The texture is looked up here alone; with no sprite or no current renderer _texture stays null
// and Draw makes plain squares.
void ParticleSystem::OnCreate() {
  if (sprite.empty()) return;
  if (Renderer* renderer = Renderer::Current()) _texture = renderer->LoadTexture(sprite);
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

// A pooled effect that is put away and taken out again starts a fresh burst.
void ParticleSystem::OnDisable() { Clear(); }

void ParticleSystem::OnUpdate() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Play() { Emit(burstCount); }

void ParticleSystem::Emit(int count) {
  // Reduced effects keep a quarter, rounded up: 30 becomes 33 / 4 = 8, and 1 stays 1.
  if (const Renderer* renderer = Renderer::Current(); renderer && renderer->ReducedEffects() && count > 0)
    count = (count + 3) / 4;
  // The limit is applied again because code can set maxParticles past the range given in Describe.
  // A full system leaves zero or less, and the loop then adds nothing.
  count = std::min(count, std::min(maxParticles, kParticleLimit) - ParticleCount());
  const glm::vec3 origin = Transform().Position();
  const float turn = glm::radians(spin);
  for (int i = 0; i < count; ++i) {
    const float angle = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // Only what the system asks for draws on the random generator, so plain bursts leave its sequence as it was.
    const float size = sizeSpread > 0.0f ? startSize * (1.0f - sizeSpread * Random::Value()) : startSize;
    const float turnSpeed = turn > 0.0f ? Random::Range(-turn, turn) : 0.0f;
    _particles.push_back({origin, glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * startSpeed, 0.0f, size,
                          turn > 0.0f ? angle : 0.0f, turnSpeed});
  }
}

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Simulate(float dt) {
  const glm::vec3 gravity(ProjectSettings::Current().gravity * gravityModifier, 0.0f);
  for (Particle& p : _particles) {
    // Velocity goes first, so this step's move already includes its gravity.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.angle += p.turnSpeed * dt;
    p.age += dt;
  }
  // A lifetime of zero removes new particles at the next step, even when dt is zero.
  std::erase_if(_particles, [&](const Particle& p) { return p.age >= startLifetime; });
}

void ParticleSystem::Draw(RenderTarget& target) const {
  if (_particles.empty()) return;
  const glm::mat4& view = target.View();
  // The length of the view's first column is pixels per world unit: at 100, a particle of size 0.2
  // gets a half side of 10 pixels.
  const float scale = 0.5f * glm::length(glm::vec3(view[0]));
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(_particles.size() * 4);
  indices.reserve(_particles.size() * 6);
  static constexpr std::array<glm::vec2, 4> kCorners{glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)};
  static constexpr std::array<glm::vec2, 4> kUvs{glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0), glm::vec2(0, 0)};
  for (const Particle& p : _particles) {
    const glm::vec2 c(view * glm::vec4(p.position, 1.0f));
    Color color = startColor;
    color.a *= 1.0f - p.age / std::max(startLifetime, 1e-4f);  // fades out over its life
    const float half = p.size * scale;
    // The second axis is the first turned a quarter left, so the corners stay square at any angle.
    const glm::vec2 x = glm::vec2(std::cos(p.angle), std::sin(p.angle)) * half, y(-x.y, x.x);
    const int base = int(vertices.size());
    for (std::size_t i = 0; i < kCorners.size(); ++i)
      vertices.push_back({c + x * kCorners[i].x + y * kCorners[i].y, color, kUvs[i]});
    // Two triangles share the four corners just added; base offsets them past earlier particles.
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
  }
  target.DrawGeometry(_texture.get(), vertices, indices);
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::ParticleSystem, "Engine.ParticleSystem", 0)
