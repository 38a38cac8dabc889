// The simple pool hands its objects out in turn, in use or not.
#include "Tessel/Modules/PoolSystem/SimplePool.hpp"

#include <gtest/gtest.h>

#include "Engine/UI/UIImage.hpp"
#include "TestHost.hpp"

namespace Tessel::Modules::PoolSystem {
namespace {

// Checks how a pool walks its list of objects: one cursor moves on at every request, whatever type
// is asked for, and wraps after the last object. Switching objects off is separate from that
// cursor. The objects are filled in by hand, and the second test covers a list left empty.
TEST(SimplePool, HandsTheObjectsOutRoundRobinAndDeactivatesThem) {
  Engine::Testing::TestHost host;
  auto* pool = host.Create("Pool")->AddComponent<SimplePool>();
  std::vector<Engine::GameObject*> objects;
  for (const char* name : {"A", "B", "C"}) {
    objects.push_back(host.Create(name));
    pool->pooledObjects.emplace_back(objects.back());
  }
  objects[0]->AddComponent<Engine::UIImage>();
  EXPECT_EQ(pool->GetNextObject<Engine::GameObject>(), objects[0]);
  EXPECT_EQ(pool->GetNextObject<Engine::GameObject>(), objects[1]);
  // The request lands on C, which has no image, and still uses up C's turn, so the next one wraps
  // to A.
  EXPECT_EQ(pool->GetNextObject<Engine::UIImage>(), nullptr) << "the third has no image";
  EXPECT_EQ(pool->GetNextObject<Engine::UIImage>(), objects[0]->GetComponent<Engine::UIImage>())
      << "back to the first, still active: the pool does not track use";

  pool->Despawn(objects[0]->GetComponent<Engine::UIImage>());
  EXPECT_FALSE(objects[0]->ActiveSelf());
  Engine::GameObject* stranger = host.Create("Stranger");
  pool->Despawn(stranger);
  EXPECT_FALSE(stranger->ActiveSelf()) << "listed or not";
  pool->DespawnAll();
  for (Engine::GameObject* object : objects) EXPECT_FALSE(object->ActiveSelf());
  // The fourth request returned index 0, so the fifth gives index 1: neither despawning call moved
  // the cursor.
  EXPECT_EQ(pool->GetNextObject<Engine::GameObject>(), objects[1]) << "handing out activates nothing";
  EXPECT_FALSE(objects[1]->ActiveSelf());
}

TEST(SimplePool, AnEmptyListHandsOutNothingWithAWarning) {
  Engine::Testing::TestHost host;
  auto* pool = host.Create("Pool")->AddComponent<SimplePool>();
  EXPECT_EQ(pool->GetNextObject<Engine::UIImage>(), nullptr);
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Warning, "SimplePool Pool has no objects"));
  // There is nothing to assert here; the call just has to cope with an empty list.
  pool->DespawnAll();
}

}  // namespace
}  // namespace Tessel::Modules::PoolSystem
