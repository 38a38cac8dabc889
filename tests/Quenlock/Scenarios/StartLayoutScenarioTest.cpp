// Where the start menu and the HUD sit on the real Game scene, as the shipped
// game shows them: nothing of them covers a brick, a gate or a power-up
// trigger of any level, nor the waiting ball or the paddle; and the HUD says
// which level is played.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/common.hpp>
#include <string>
#include <vector>

#include "Engine/Data/Template.hpp"
#include "Engine/Physics/BoxCollider2D.hpp"
#include "Engine/Physics/CircleCollider2D.hpp"
#include "Engine/Render/Camera.hpp"
#include "Engine/Render/SpriteRenderer.hpp"
#include "Engine/UI/Graphic.hpp"
#include "Engine/UI/Label.hpp"
#include "Engine/UI/UILayout.hpp"
#include "GameSession.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/Core/Level.hpp"
#include "Quenlock/Core/LevelManager.hpp"
#include "Quenlock/Player/Paddle.hpp"
#include "Quenlock/UI/PowerUpNamePopup.hpp"

namespace {

using Engine::UIRect;
using Scenarios::GameState;
using Scenarios::Menu;
using Scenarios::MenuManager;

struct Piece {
  std::string name;
  UIRect screen;
};

UIRect ToScreen(glm::vec2 worldMin, glm::vec2 worldMax) {
  const Engine::Camera* camera = Engine::Camera::Main();
  const glm::vec3 a = camera->WorldToScreenPoint({worldMin, 0.0f});
  const glm::vec3 b = camera->WorldToScreenPoint({worldMax, 0.0f});
  return {glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a), glm::vec2(b))};
}

// The colliders of a level's bricks and triggers, read from the template's own
// tree (no copy is made) at the size the level gives its bricks when it is
// made; the picture is left out: it lies under everything.
void CollectColliders(const Engine::GameObject& object, const std::string& level, std::vector<Piece>& out) {
  const int picture = Engine::ProjectSettings::Current().LayerIndex("Destructible");
  const glm::vec2 centre(object.Transform().Position());
  const auto* owner = object.Parent() ? object.Parent()->GetComponent<Quenlock::Core::Level>() : nullptr;
  const glm::vec2 sized = owner ? glm::vec2(owner->BrickScale(object)) : glm::vec2(1.0f);
  const glm::vec2 scale = glm::abs(glm::vec2(object.Transform().LossyScale())) * sized;
  if (object.Layer() != picture) {
    if (const auto* box = object.GetComponent<Engine::BoxCollider2D>()) {
      const glm::vec2 middle = centre + box->offset * scale, half = box->size * scale * 0.5f;
      out.push_back({level + " " + object.Name(), ToScreen(middle - half, middle + half)});
    }
    if (const auto* circle = object.GetComponent<Engine::CircleCollider2D>()) {
      const glm::vec2 middle = centre + circle->offset * scale;
      const glm::vec2 half(circle->radius * std::max(scale.x, scale.y));
      out.push_back({level + " " + object.Name(), ToScreen(middle - half, middle + half)});
    }
  }
  for (const auto& child : object.Children()) CollectColliders(*child, level, out);
}

// What a sprite shows of an object, centred on it.
Piece SpriteOf(const Engine::GameObject& object) {
  const auto* sprite = object.GetComponentInChildren<Engine::SpriteRenderer>();
  const glm::vec2 centre(object.Transform().Position());
  const glm::vec2 half = sprite->LocalSize() * glm::abs(glm::vec2(object.Transform().LossyScale())) * 0.5f;
  return {object.Name(), ToScreen(centre - half, centre + half)};
}

class StartLayout : public Scenarios::GameSession {
 protected:
  StartLayout() {
    Quit();
    Launch(false);  // the shipped game: no debug wrench
  }
  // Every graphic below root that is drawn: all of them with includeInactive
  // (a menu shown later).
  static void AddGraphics(const Engine::GameObject& root, bool includeInactive, std::vector<Piece>& out) {
    for (const Engine::Graphic* graphic : root.GetComponentsInChildren<Engine::Graphic>(includeInactive))
      // A caught power-up's name shows over the field where it was caught, on purpose.
      if (graphic->color.a > 0.0f && !graphic->GameObject().GetComponentInParent<Quenlock::UI::PowerUpNamePopup>())
        out.push_back({graphic->GameObject().Name(), Engine::UILayout::ScreenBounds(graphic->GameObject())});
  }
  Engine::GameObject* Root(const std::string& name) {
    for (const auto& root : host().runtime().ActiveScene().Roots())
      if (root->Name() == name) return root.get();
    return nullptr;
  }
  // The start menu, the in-game overlay (its pause button), the score, the
  // coins and the progress bar.
  std::vector<Piece> StartMenuAndHud() {
    std::vector<Piece> out;
    Menu* start = nullptr;
    Menu* game = nullptr;
    if (!MenuManager::Instance()->TryGetMenu("Start", start) || !MenuManager::Instance()->TryGetMenu("Game", game))
      return out;
    AddGraphics(start->GameObject(), false, out);
    AddGraphics(game->GameObject(), true, out);
    for (const char* name : {"HUD", "Score And Coins"})
      if (Engine::GameObject* root = Root(name)) AddGraphics(*root, false, out);
    return out;
  }
};

TEST_F(StartLayout, TheStartMenuAndTheHudCoverNoBrickOrTriggerOfAnyLevelNorTheBallOrThePaddle) {
  ASSERT_TRUE(StartToGame());
  ASSERT_TRUE(IsOpen("Start"));
  const std::vector<Piece> menu = StartMenuAndHud();
  ASSERT_GT(menu.size(), 10u);

  std::vector<Piece> field;
  field.push_back(SpriteOf(host().runtime().FindFirst<Quenlock::BallSystem::Ball>()->GameObject()));
  field.push_back(SpriteOf(host().runtime().FindFirst<Quenlock::Player::Paddle>()->GameObject()));
  const auto& levels = Quenlock::Core::LevelManager::Instance()->levels;
  ASSERT_EQ(levels.size(), 30u);
  for (std::size_t i = 0; i < levels.size(); ++i)
    CollectColliders(*levels[i].Get()->Prototype(), "Level" + std::to_string(i + 1), field);
  ASSERT_GT(field.size(), 30u * 4u);

  for (const Piece& item : field)
    for (const Piece& covering : menu)
      EXPECT_TRUE(item.screen.Intersect(covering.screen).Empty())
          << covering.name << " covers " << item.name << " (" << item.screen.min.x << ", " << item.screen.min.y
          << ")-(" << item.screen.max.x << ", " << item.screen.max.y << ")";
}

TEST_F(StartLayout, TheHudShowsTheLevelNumberDuringPlay) {
  ASSERT_TRUE(StartToGame());
  Play("mouse down 270 600\nwait 2\nmouse move 300 600\nwait 2\nmouse move 330 600\nwait 40\nmouse up\nwait 2\n");
  ASSERT_EQ(State(), GameState::InGame);
  std::vector<std::string> shown;
  for (const Engine::Label* label : Root("HUD")->GetComponentsInChildren<Engine::Label>()) shown.push_back(label->Text());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Level 1"), shown.end());
}

}  // namespace
