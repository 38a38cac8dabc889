/*
 * Reads the BallDestructible on the ball template and on the projectile pool's template, reached
 * through the two manager singletons, and has the sprite prepare a stamp of each one's shape and
 * size. A manager, pool or template that is absent is passed over, so the player's part needs
 * PlayerManager::OnCreate to have run first.
 */
#include "Quenlock/DestructibleSystem/StampPreparer.hpp"

#include <chrono>

#include "Engine/Core/DecimalText.hpp"
#include "Engine/Core/Log.hpp"
#include "Engine/Data/Template.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Engine/Pixels/StampShape.hpp"
#include "Engine/Pool/ObjectPool.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Quenlock/BallSystem/BallDestructible.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Quenlock/Player/PlayerManager.hpp"

namespace Quenlock::DestructibleSystem {

namespace {

template <typename T>
const T* FindInTemplate(const Engine::TemplateRef& source) {
  return source ? source.Get()->FindComponent<T>() : nullptr;
}

void Prepare(const Engine::DestructibleSprite& sprite, const BallSystem::BallDestructible* stamper) {
  // The null test comes first because FindInTemplate gives null for an empty template reference. A
  // stamper switched off or without a shape name needs no mask.
  if (!stamper || !stamper->stamp || stamper->stampShape.empty()) return;
  if (const auto shape = Engine::StampShape::Load(stamper->stampShape)) sprite.PrepareStamp(*shape, stamper->stampSize);
}

}  // namespace

double StampPreparer::PrepareFor(const Engine::DestructibleSprite& sprite) {
  const auto start = std::chrono::steady_clock::now();
  if (const BallSystem::BallManager* balls = BallSystem::BallManager::Instance())
    Prepare(sprite, FindInTemplate<BallSystem::BallDestructible>(balls->ballTemplate));
  if (const Player::PlayerManager* player = Player::PlayerManager::Instance(); player && player->ProjectilePool())
    Prepare(sprite, FindInTemplate<BallSystem::BallDestructible>(player->ProjectilePool()->PoolTemplate()));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The log gets milliseconds, the caller seconds: 0.25 is logged as 250 and returned as 0.25.
  Engine::Debug::Log("Stamps prepared for " + sprite.GameObject().Name() + " in " +
                     Engine::DecimalText(static_cast<float>(seconds * 1000.0)) + " ms");
  return seconds;
}

}  // namespace Quenlock::DestructibleSystem
