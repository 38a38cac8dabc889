// Character: the ground probe lands once when the character stands on ground
// of its layers, and the health is found on the character's own object.
#include "Tessel/Gameplay/Character.hpp"

#include <gtest/gtest.h>

#include "Engine/Physics/BoxCollider.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "TestHost.hpp"
#include "Tessel/Gameplay/Health.hpp"

namespace {

using Tessel::Gameplay::Character;
using Tessel::Gameplay::Health;

constexpr int kGroundLayer = 3;

// Opens the protected designer fields a scene would set.
class ProbeCharacter : public Character {
 public:
  void SetGroundLayers(std::uint32_t bits) { groundLayer.bits = bits; }
};

class CharacterTest : public ::testing::Test {
 protected:
  CharacterTest() {
    ground = host.Create("Ground");
    ground->SetLayer(kGroundLayer);
    ground->AddComponent<Engine::BoxCollider>()->size = glm::vec3(10.0f, 1.0f, 1.0f);  // top at y = 0.5
    hero = host.Create("Hero");
    health = hero->AddComponent<Health>();
    character = hero->AddComponent<ProbeCharacter>();
    character->SetGroundLayers(1u << kGroundLayer);
  }

  int Landings() {
    int count = 0;
    for (const Engine::LogEntry& entry : host.log().Entries()) count += entry.message == "Land";
    return count;
  }
  void PlaceAt(float y) { hero->Transform().SetPosition({0.0f, y, 0.0f}); }

  Engine::Testing::TestHost host;
  Engine::GameObject* ground = nullptr;
  Engine::GameObject* hero = nullptr;
  Health* health = nullptr;
  ProbeCharacter* character = nullptr;
};

TEST_F(CharacterTest, TakesTheHealthOfItsOwnObject) { EXPECT_EQ(character->GetHealth(), health); }

TEST_F(CharacterTest, StandingOnGroundLandsOnceAndLeavingItWritesNothing) {
  PlaceAt(0.6f);  // feet sphere of 0.2 reaches down to 0.4
  host.Frames(3);
  EXPECT_TRUE(character->IsGrounded());
  EXPECT_EQ(Landings(), 1);

  PlaceAt(2.0f);
  host.Frames(2);
  EXPECT_FALSE(character->IsGrounded());
  EXPECT_EQ(Landings(), 1);

  PlaceAt(0.6f);  // back down: a new landing
  host.Frames(1);
  EXPECT_EQ(Landings(), 2);
}

TEST_F(CharacterTest, GroundOnOtherLayersOrSwitchedOffIsNotGround) {
  PlaceAt(0.6f);
  character->SetGroundLayers(1u << (kGroundLayer + 1));
  host.Frames(2);
  EXPECT_FALSE(character->IsGrounded());

  character->SetGroundLayers(1u << kGroundLayer);
  ground->SetActive(false);
  host.Frames(2);
  EXPECT_FALSE(character->IsGrounded());
  EXPECT_EQ(Landings(), 0);
}

}  // namespace
