/*
 * Both kinds of hit end in TakeHit, which lowers the health and then either redraws the brick or
 * lets it die. Die announces the death at once, while the shrinking runs on, and then shakes the
 * neighbours and releases the power-up. Whether a brick carries one is settled in OnStart against
 * a count shared by the whole run. Each OnCreate sets that count to zero, so it is right only if
 * the bricks are all created before the first of them starts.
 */
#include "Quenlock/BricksSystem/DestructibleBrick.hpp"

#include <algorithm>
#include <array>

#include "Engine/Core/Random.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Feedback/FeedbackPlayer.hpp"
#include "Engine/Physics/BoxCollider2D.hpp"
#include "Engine/Physics/Physics2D.hpp"
#include "Engine/Render/Material.hpp"
#include "Engine/Render/SpriteRenderer.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Tween/Tweens.hpp"
#include "Quenlock/PowerUpSystem/PowerUpManager.hpp"
#include "Tessel/Modules/ColorSystem/ColorManager.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::BricksSystem::DestructibleBrick, "Quenlock.BricksSystem.DestructibleBrick", 0)

namespace Quenlock::BricksSystem {

namespace {
// Size of the result array in ShakeNearbyBricks, and so the limit on the colliders one death can
// reach.
constexpr int NeighbourBuffer = 7;
constexpr float ShrinkSeconds = 0.25f;
constexpr float ShakeSeconds = 0.1f;
// How far towards white a brick with one point left of many is drawn.
constexpr float DamagedLightening = 0.45f;
}  // namespace

void DestructibleBrick::Describe(Engine::Fields& fields) {
  fields.Field("brickMaterial", brickMaterial);
  fields.Field("destructibleBricksLayer", destructibleBricksLayer, Engine::Names::Layer());
  fields.Field("maxHealth", maxHealth, Engine::Range::AtLeast(1));
  fields.Field("checkRadius", checkRadius, Engine::Range::AtLeast(0));
  fields.Field("shakeMagnitude", shakeMagnitude, Engine::Range::AtLeast(0));
  fields.Field("mode2D", mode2D);
  fields.Field("hasPowerUpObject", hasPowerUpObject);
  fields.Field("hasPowerUp", hasPowerUp);
  fields.Field("useRandomPowerUp", useRandomPowerUp);
  fields.Field("hasPowerUpChance", hasPowerUpChance, Engine::Range::Between(0, 1));
  fields.Field("mainColor", mainColor);
  fields.Field("paletteColor", paletteColor, Engine::Range::AtLeast(-1));
  fields.Field("paletteShade", paletteShade, Engine::Range::AtLeast(0));
  fields.Field("brickSprite", brickSprite);
  fields.Field("boxCollider", boxCollider);
  fields.Field("body", body);
  fields.Field("shakeFeedbacks", shakeFeedbacks);
  fields.Field("dieFeedbacks", dieFeedbacks);
  fields.Field("damagedObject", damagedObject);
  fields.Field("healthMark", healthMark);
  fields.Field("healthSprites", healthSprites, Engine::AssetFile::Image);
}

// std::clamp needs maxHealth to be at least 0; the field's range asks for 1 or more.
void DestructibleBrick::SetCurrentHealth(int value) { _currentHealth = std::clamp(value, 0, maxHealth); }

// The colour of the unharmed brick: ShowHealth lightens only the sprite, so a burst in this colour
// keeps the full tint.
Engine::Color DestructibleBrick::MainColor() const {
  if (mode2D || !brickMaterial) return mainColor;
  return brickMaterial->color;
}

namespace {
struct BricksWithPowerUp {
  int count = 0;
};
int& CountOfThisRun() { return Engine::Runtime::Get().Local<BricksWithPowerUp>().count; }
}  // namespace

int DestructibleBrick::CountOfBrickWithPowerUp() { return CountOfThisRun(); }

void DestructibleBrick::OnCreate() {
  CountOfThisRun() = 0;
  _currentHealth = maxHealth;
  // Comes before ShowHealth, which draws the sprite from mainColor.
  WearPaletteColor();
  ShowHealth();
}

void DestructibleBrick::WearPaletteColor() {
  using Tessel::Modules::ColorSystem::ColorManager;
  const auto* palette = paletteColor >= 0 && ColorManager::Instance() ? ColorManager::Instance()->GetCurrentPalette() : nullptr;
  if (!palette || palette->brickColors.empty()) return;
  // The remainder keeps the index in range: with five colours, index 7 takes colour 2. The empty
  // palette was turned away above, as a remainder by zero is undefined.
  const Engine::Color chosen = palette->brickColors[std::size_t(paletteColor) % palette->brickColors.size()];
  // A shade of 0.5 turns (0.8, 0.4, 0.2) into (0.4, 0.2, 0.1); alpha is left alone, so a darker
  // brick is no more transparent.
  mainColor = {chosen.r * paletteShade, chosen.g * paletteShade, chosen.b * paletteShade, chosen.a};
}

void DestructibleBrick::OnStart() {
  int& countOfBrickWithPowerUp = CountOfThisRun();
  // Once the limit is reached, even a brick marked by the designer loses its power-up, so the
  // order in which bricks start decides who keeps one.
  if (countOfBrickWithPowerUp >= MaxBricksWithPowerUp) {
    hasPowerUp = false;
    if (hasPowerUpObject) hasPowerUpObject->SetActive(false);
    return;
  }
  // A brick already marked skips the roll. With a chance of 0.1, a roll of 0.07 gives a power-up
  // and one of 0.3 does not.
  if (useRandomPowerUp && !hasPowerUp) hasPowerUp = Engine::Random::Value() <= hasPowerUpChance;
  if (hasPowerUpObject) hasPowerUpObject->SetActive(hasPowerUp);
  if (hasPowerUp) ++countOfBrickWithPowerUp;
}

void DestructibleBrick::Damage(BallSystem::Ball&, bool force) { TakeHit(force); }

void DestructibleBrick::Damage(bool force) { TakeHit(force); }

void DestructibleBrick::TakeHit(bool force) {
  // A dying brick is out of play: a second contact in the same step or a blast
  // reaching it through another collider must not kill it again.
  if (IsDead()) return;
  if (!CanBeDamaged() && !force) return;
  SetCurrentHealth(CurrentHealth() - 1);
  // With maxHealth 3, two hits leave one point and the third brings it to 0. A dying brick is not
  // redrawn, since it is already shrinking.
  if (CurrentHealth() <= 0) {
    Die();
    return;
  }
  ShowHealth();
}

// A damaged brick reads lighter and shows its cracks; the designer's tint is
// the colour of an unharmed one (the brick's look is its mainColor in 2D).
void DestructibleBrick::ShowHealth() {
  const bool damaged = _currentHealth < maxHealth;
  if (damagedObject) damagedObject->SetActive(damaged);
  ShowHitsLeft();
  if (!mode2D || !brickSprite) return;
  // Share of the losable points that are gone: with maxHealth 3, health 3, 2 and 1 give 0, 0.5 and
  // 1, and so a lightening of 0, 0.225 and 0.45. A brick with a single point would divide by zero,
  // hence the 0.
  const float lost = maxHealth > 1 ? float(maxHealth - _currentHealth) / float(maxHealth - 1) : 0.0f;
  Engine::Color shown = Engine::Color::Lerp(mainColor, Engine::Color::White(), DamagedLightening * lost);
  // White is opaque, so the designer's alpha is put back to keep a translucent brick as it was.
  shown.a = mainColor.a;
  brickSprite->color = shown;
}

void DestructibleBrick::ShowHitsLeft() {
  if (!healthMark || healthSprites.empty() || _currentHealth <= 0) return;
  // With three sprites, health 5 shows index 2 and health 1 shows index 0. Health 0 has returned
  // above, because the unsigned subtraction would wrap around to a huge index.
  const std::size_t shown = std::min(std::size_t(_currentHealth), healthSprites.size()) - 1;
  if (healthMark->sprite != healthSprites[shown]) healthMark->LoadSprite(healthSprites[shown]);
}

void DestructibleBrick::Die() {
  if (!MarkDead()) return;
  // Off before the shrinking starts, so that balls do not bounce off a brick that is already dead.
  if (boxCollider) boxCollider->SetEnabled(false);
  // The callback runs later and holds a Ref rather than this, so it can test whether the object is
  // still there.
  Engine::Ref<Engine::GameObject> self(&GameObject());
  Engine::Tweens::Scale(Transform(), glm::vec3(0.0f), ShrinkSeconds)
      .SetEase(Engine::Ease::InBack)
      .OnComplete([self] {
        if (self) self->SetActive(false);
      });
  // Raised now and not when the tween ends, so the win does not wait for the last brick to shrink.
  // The object is still active while the listeners run.
  TriggerDieEvents();
  ShakeNearbyBricks();
  if (dieFeedbacks) dieFeedbacks->Play();
  if (!hasPowerUp) return;
  if (PowerUpSystem::PowerUpManager* powerUps = PowerUpSystem::PowerUpManager::Instance())
    powerUps->SpawnPowerUp(*this);
}

void DestructibleBrick::ShakeNearbyBricks() {
  std::array<Engine::Collider2D*, NeighbourBuffer> found{};
  const glm::vec3 centre = Transform().Position();
  const std::uint32_t layers = Engine::ProjectSettings::Current().LayerMaskOrAll(destructibleBricksLayer);
  const int count = Engine::Physics2D::OverlapCircle(glm::vec2(centre), checkRadius, layers, found);
  for (int i = 0; i < count; ++i) {
    // The collider may sit on a child object, so the brick is looked for upwards from it. Things
    // on the same layers that are not destructible bricks give null and are passed over.
    DestructibleBrick* brick = found[i]->GameObject().GetComponentInParent<DestructibleBrick>();
    if (brick && brick != this) brick->Shake();
  }
}

void DestructibleBrick::Shake() {
  if (body) Engine::Tweens::PunchRotation(body->Transform(), {0.0f, 0.0f, shakeMagnitude}, ShakeSeconds, 10, 1.0f);
  if (shakeFeedbacks) shakeFeedbacks->Play();
}

}  // namespace Quenlock::BricksSystem
