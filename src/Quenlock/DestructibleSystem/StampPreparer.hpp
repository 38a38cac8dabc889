#pragma once
// Makes, while a level loads, the stamp masks that the level's balls and
// projectiles will need on its picture, so that no stamp of play waits for
// one (a cold mask size costs a couple of hundred milliseconds to build).
namespace Engine {
class DestructibleSprite;
}

namespace Quenlock::DestructibleSystem {

class StampPreparer {
 public:
  // Prepares the stamps of the ball manager's ball template and of the player
  // manager's projectile template for the sprite; returns the seconds it took.
  static double PrepareFor(const Engine::DestructibleSprite& sprite);
};

}  // namespace Quenlock::DestructibleSystem
