#pragma once
// A hittable object that explodes once: it damages everything hittable on
// hitLayer within explodeRadius (other bombs go off in turn, inside the
// blast), hides its body and stays as an inert object.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Quenlock/BallSystem/IHittable.hpp"

namespace Engine {
class BoxCollider2D;
class FeedbackPlayer;
class GameObject;
}  // namespace Engine

namespace Quenlock::World {

enum class BombState { Idle = 0, Count = 1, Exploded = 2 };
const char* ToString(BombState state);

class Bomb : public Engine::Component, public BallSystem::IHittable {
 public:
  // Designer fields.
  std::vector<std::string> hitLayer;  // layer names; empty: every layer
  float explodeRadius = 2.0f;         // world units
  Engine::Ref<Engine::BoxCollider2D> boxCollider;
  Engine::Ref<Engine::GameObject> body;
  Engine::Ref<Engine::FeedbackPlayer> explodeFeedbacks;

  BombState CurrentState() const { return _currentState; }

  void Damage(BallSystem::Ball& ball, bool force) override;
  void Damage(bool force) override;

  void Describe(Engine::Fields& fields) override;

 private:
  void Blast();

  BombState _currentState = BombState::Idle;
};

}  // namespace Quenlock::World

template <>
struct Engine::EnumNames<Quenlock::World::BombState> {
  static constexpr std::string_view names[] = {"Idle", "Count", "Exploded"};
};
