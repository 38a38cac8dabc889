/*
 * Lets a person at the keyboard exercise health, experience and achievements, and colours its own
 * sprite from the current palette. OnUpdate reads the keys and calls the linked objects directly;
 * Space goes through Jump, which touches several of them at once. The linked objects are optional,
 * and a missing one is skipped. While enabled the component also listens for game state changes,
 * though its handler does nothing with them.
 */
#include "Tessel/Test/Test.hpp"

#include <climits>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Render/SpriteRenderer.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Gameplay/DamageData.hpp"
#include "Tessel/Gameplay/Health.hpp"
#include "Tessel/Gameplay/ObjectLevel.hpp"
#include "Tessel/Modules/AchievementSystem/JumpAchievement.hpp"
#include "Tessel/Modules/ColorSystem/ColorManager.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Test::Test, "Tessel.Test.Test", 0)

namespace Tessel::Test {

void Test::Describe(Engine::Fields& fields) {
  fields.Field("health", health);
  fields.Field("objectLevel", objectLevel);
  fields.Field("jumpAchievement1", jumpAchievement1);
  fields.Field("jumpAchievement2", jumpAchievement2);
}

void Test::OnEnable() {
  Core::GameStateEvent::AddListener(this);
  TintWithPalette();
}

// Pairs with AddListener in OnEnable, so a disabled component is no longer on the listener list.
void Test::OnDisable() { Core::GameStateEvent::RemoveListener(this); }

// Needs a colour manager, a current palette and a sprite renderer on this object; if one is
// missing the sprite keeps its colour. It runs on each enable, so a palette changed later shows
// only after the next one.
void Test::TintWithPalette() {
  auto* colors = Modules::ColorSystem::ColorManager::Instance();
  Modules::ColorSystem::ColorPalette* palette = colors ? colors->GetCurrentPalette() : nullptr;
  auto* sprite = GetComponent<Engine::SpriteRenderer>();
  if (palette && sprite) sprite->color = palette->PlayerColor();
}

// The keys are tested independently, so several can act in the same frame.
void Test::OnUpdate() {
  if (Engine::Input::GetKeyDown(Engine::Key::Space)) Jump();
  if (Engine::Input::GetKeyDown(Engine::Key::H) && health) health->Heal(kHeal);
  // The room left is compared before adding, because a signed int sum past INT_MAX is undefined. A
  // maximum closer to INT_MAX than one step becomes exactly INT_MAX.
  if (Engine::Input::GetKeyDown(Engine::Key::Z) && health)
    health->SetMaxHealth(health->MaxHealth() > INT_MAX - kMaxHealthStep ? INT_MAX : health->MaxHealth() + kMaxHealthStep);
}

// One press deals one hit, counts one jump for each linked achievement and grants one portion of
// experience. The hit comes first, and the rest follows whatever its outcome.
void Test::Jump() {
  if (health) health->Damage(Gameplay::DamageData(kHit));
  if (jumpAchievement1) jumpAchievement1->AddJump();
  if (jumpAchievement2) jumpAchievement2->AddJump();
  if (objectLevel) objectLevel->AddXp(kXpPerJump);
}

// Damage and death are only logged, with this object passed as the context.
void Test::OnDamage(const Gameplay::DamageData&) { Engine::Debug::Log("On Damage", &GameObject()); }
void Test::OnDie(const Gameplay::DamageData&) { Engine::Debug::Log("On Die", &GameObject()); }
// This handler and the two below are deliberately without effect: reviving, healing and state
// changes leave no trace here.
void Test::OnRevive() {}
void Test::OnHeal(int) {}
void Test::OnGameStateChanged(Core::GameState, Core::GameState) {}

}  // namespace Tessel::Test
