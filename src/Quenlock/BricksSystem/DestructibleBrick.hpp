#pragma once
// A brick with health: each hit takes one point, the last one kills it. A
// dying brick switches its collider off, shrinks away in 0.25 s, shakes its
// neighbours and releases its power-up if it carries one.
//
// With a paletteColor the brick wears that brick colour of the palette current
// when it is made (the index wraps around the palette's colours), times
// paletteShade (a strong brick reads darker), in place of mainColor; without a
// palette it keeps mainColor. The palette changes after a win, and the next
// level's bricks are made anew.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Color.hpp"
#include "Engine/Data/Asset.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Quenlock/BricksSystem/BrickBase.hpp"

namespace Engine {
class BoxCollider2D;
class FeedbackPlayer;
class GameObject;
class Material;
class SpriteRenderer;
}  // namespace Engine

namespace Quenlock::BricksSystem {

class DestructibleBrick : public BrickBase {
 public:
  // At most this many bricks of a level carry a power-up.
  static constexpr int MaxBricksWithPowerUp = 20;
  // Bricks of the level that carry a power-up; reset as each brick is created.
  // The count belongs to the running runtime, like OnAnyBrickDie.
  static int CountOfBrickWithPowerUp();

  // Designer fields.
  Engine::AssetRef<Engine::Material> brickMaterial;
  std::vector<std::string> destructibleBricksLayer;  // layer names; empty: every layer
  int maxHealth = 1;
  float checkRadius = 0.4f;    // world units
  float shakeMagnitude = 3.0f;  // degrees
  bool mode2D = true;
  Engine::Ref<Engine::GameObject> hasPowerUpObject;
  bool hasPowerUp = false;
  bool useRandomPowerUp = true;
  float hasPowerUpChance = 0.1f;
  Engine::Color mainColor{0.0f, 1.0f, 0.0f, 1.0f};
  int paletteColor = -1;  // index into the palette's brick colours; -1: mainColor as it is
  float paletteShade = 1.0f;
  Engine::Ref<Engine::SpriteRenderer> brickSprite;
  Engine::Ref<Engine::BoxCollider2D> boxCollider;
  Engine::Ref<Engine::GameObject> body;
  Engine::Ref<Engine::FeedbackPlayer> shakeFeedbacks;
  Engine::Ref<Engine::FeedbackPlayer> dieFeedbacks;
  // Shown once the brick has lost a point (cracks over the sprite); may be empty.
  Engine::Ref<Engine::GameObject> damagedObject;
  // A mark of the hits left: healthMark shows healthSprites[hits left - 1]
  // (the last one for more hits than sprites); either may be empty.
  Engine::Ref<Engine::SpriteRenderer> healthMark;
  std::vector<std::string> healthSprites;

  int CurrentHealth() const { return _currentHealth; }
  void SetCurrentHealth(int value);  // clamped to [0, maxHealth]
  Engine::Color MainColor() const;

  bool CanBeDamaged() const override { return true; }
  void Damage(BallSystem::Ball& ball, bool force) override;
  void Damage(bool force) override;
  void Die() override;

  void Shake();
  void ShakeNearbyBricks();

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void TakeHit(bool force);
  void WearPaletteColor();
  void ShowHealth();
  void ShowHitsLeft();

  int _currentHealth = 0;
};

}  // namespace Quenlock::BricksSystem
