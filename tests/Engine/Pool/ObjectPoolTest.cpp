/*
 * Takes ObjectPool through its cycle: a spawn uses a free instance or calls the factory, switching
 * an instance off gives it back, and a later spawn hands it out again. The Pool fixture installs a
 * factory that runs Make, which counts each new object in made, so an unchanged count proves
 * reuse. EnableCounter notes how often and where its object was enabled, which reveals whether
 * placing came before activation. The last test needs no host and looks at the component's
 * registration and described fields.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "Engine/Data/Fields.hpp"
#include "Engine/Pool/ObjectPool.hpp"
#include "Engine/Pool/PooledLifetime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "TestHost.hpp"

namespace {

using Engine::GameObject;
using Engine::ObjectPool;

class EnableCounter : public Engine::Component {
 public:
  void OnEnable() override {
    ++enables;
    // Read inside the hook on purpose: if the object were activated first and moved later, the old
    // position would be kept here.
    positionAtEnable = Transform().Position();
  }
  int enables = 0;
  glm::vec3 positionAtEnable{0.0f};
};

// A pool whose copies are made in code: objects named "Effect1", "Effect2", ...
class Pool : public ::testing::Test {
 protected:
  Pool() {
    pool = host.Create("Pool")->AddComponent<ObjectPool>();
    pool->SetFactory([this](glm::vec3 position, glm::quat rotation, GameObject* parent) {
      return Make("Effect", position, rotation, parent);
    });
  }

  GameObject* Make(const std::string& prefix, glm::vec3 position, glm::quat rotation, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(prefix + std::to_string(++made));
    owned->Transform().SetLocalPosition(position);
    owned->Transform().SetLocalRotation(rotation);
    owned->AddComponent<EnableCounter>();
    // Pose and counter are set while the object is still detached, so they are in place when the
    // runtime takes it over.
    return host.runtime().Adopt(std::move(owned), parent);
  }

  Engine::Testing::TestHost host;
  // Owned by its object in the host, so the fixture never deletes it.
  ObjectPool* pool = nullptr;
  int made = 0;
};

TEST_F(Pool, SpawnGivesAnActiveObjectAtThePose) {
  const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  GameObject* a = pool->Spawn({1, 2, 0}, turned);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->ActiveInHierarchy());
  EXPECT_EQ(a->Transform().Position(), glm::vec3(1, 2, 0));
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(pool->InstanceCount(), 1u);
}

TEST_F(Pool, ReusesAGivenBackInstanceBeforeMakingNew) {
  GameObject* a = pool->Spawn({0, 0, 0});
  GameObject* b = pool->Spawn({0, 0, 0});
  GameObject* c = pool->Spawn({0, 0, 0});
  EXPECT_EQ(made, 3);  // none free: each spawn made one
  ObjectPool::Despawn(*c);
  // Switching an instance off directly gives it back just as Despawn does; the pool need not be
  // called.
  b->SetActive(false);

  GameObject* again = pool->Spawn({5, 6, 0});
  EXPECT_EQ(again, b);  // the last one given back
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_EQ(b->Transform().Position(), glm::vec3(5, 6, 0));
  EXPECT_EQ(pool->Spawn({0, 0, 0}), c);
  EXPECT_EQ(made, 3);

  GameObject* d = pool->Spawn({0, 0, 0});  // all in use again
  EXPECT_NE(d, a);
  EXPECT_EQ(made, 4);
  EXPECT_EQ(pool->InstanceCount(), 4u);
  EXPECT_EQ(pool->InactiveCount(), 0u);
}

// Spawning does not look through the instances in use: it takes the free list,
// and checks each entry again, since an instance may have changed since.
TEST_F(Pool, HandsOutOnlyInstancesThatAreStillInactive) {
  GameObject* a = pool->Spawn({0, 0, 0});
  GameObject* b = pool->Spawn({0, 0, 0});
  a->SetActive(false);
  a->SetActive(true);  // taken back into use by its owner, not through the pool
  GameObject* parent = host.Create("Parent");
  b->SetParent(parent);
  parent->SetActive(false);  // b is hidden, yet still active itself: in use
  // The entry for a is out of date and b was never given back, so a third object has to be made.
  GameObject* c = pool->Spawn({0, 0, 0});
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(made, 3);

  a->SetActive(false);
  a->SetActive(true);
  a->SetActive(false);  // given back twice over: handed out once
  EXPECT_EQ(pool->Spawn({0, 0, 0}), a);
  EXPECT_EQ(made, 3);
  // Now a is in use, so no entry left over from its repeated switching may bring it out a second
  // time.
  EXPECT_NE(pool->Spawn({0, 0, 0}), a);
  EXPECT_EQ(made, 4);
}

TEST_F(Pool, AReusedInstanceIsPlacedBeforeItsEnableHooksRun) {
  GameObject* a = pool->Spawn({1, 0, 0});
  a->SetActive(false);
  GameObject* parent = host.Create("Parent");
  parent->Transform().SetLocalPosition({10, 0, 0});
  // The quaternion takes w first, so this is no rotation. The position is meant in world space,
  // although a parent is given.
  ASSERT_EQ(pool->Spawn({3, 4, 0}, glm::quat(1, 0, 0, 0), parent), a);
  auto* counter = a->GetComponent<EnableCounter>();
  // Once when it was made and once on reuse.
  EXPECT_EQ(counter->enables, 2);
  EXPECT_EQ(counter->positionAtEnable, glm::vec3(3, 4, 0));  // world position
  EXPECT_EQ(a->Parent(), parent);
  // The parent stands at x = 10, so world x = 3 is local 3 - 10 = -7.
  EXPECT_EQ(a->Transform().LocalPosition(), glm::vec3(-7, 4, 0));
}

TEST_F(Pool, PrefillingMakesWhatIsMissingSoLaterSpawnsMakeNothing) {
  GameObject* inUse = pool->Spawn({0, 0, 0});
  // The number is a total, not an addition: with one instance in use, two more are made.
  pool->Prefill(3);
  EXPECT_EQ(made, 3);  // the one in use counts
  EXPECT_EQ(pool->InactiveCount(), 2u);
  pool->Prefill(3);
  EXPECT_EQ(made, 3);
  GameObject* a = pool->Spawn({1, 0, 0});
  GameObject* b = pool->Spawn({2, 0, 0});
  EXPECT_EQ(made, 3);
  EXPECT_NE(a, inUse);
  EXPECT_NE(a, b);
  EXPECT_EQ(b->Transform().Position(), glm::vec3(2, 0, 0));
  // A prefilled instance must also see its spawn position in the latest enable, not the one it was
  // made at.
  EXPECT_EQ(b->GetComponent<EnableCounter>()->positionAtEnable, glm::vec3(2, 0, 0));
  // All three are in use by now, so this spawn goes to the factory.
  pool->Spawn({0, 0, 0});
  EXPECT_EQ(made, 4);
}

TEST_F(Pool, DestroyedInstancesAreForgotten) {
  GameObject* a = pool->Spawn({0, 0, 0});
  a->SetActive(false);
  // The instance was free when destroyed, so the pool still knew it as a spare; the next spawn
  // must pass over it and make a second object.
  GameObject::Destroy(a);
  host.Frames(1);
  GameObject* b = pool->Spawn({0, 0, 0});
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_EQ(made, 2);
  EXPECT_EQ(pool->InstanceCount(), 1u);
}

TEST_F(Pool, ANewSourceNeverHandsOutCopiesOfTheOldOne) {
  GameObject* inUse = pool->Spawn({0, 0, 0});
  GameObject* spare = pool->Spawn({0, 0, 0});
  spare->SetActive(false);
  pool->SetFactory(
      [this](glm::vec3 p, glm::quat r, GameObject* parent) { return Make("Other", p, r, parent); });
  EXPECT_TRUE(spare->IsDestroyed());  // a spare of the old kind is of no use any more
  EXPECT_FALSE(inUse->IsDestroyed());

  // This copy came from the earlier factory, so giving it back must not make it available.
  inUse->SetActive(false);
  GameObject* next = pool->Spawn({0, 0, 0});
  // The counter runs on across factories: two objects named Effect came first, so this one is
  // number 3.
  EXPECT_EQ(next->Name(), "Other3");
  EXPECT_EQ(pool->InstanceCount(), 1u);
}

TEST_F(Pool, NothingToCopyFromGivesNullAndAWarning) {
  // Removes the fixture's factory; no template was set either, so the pool has no source at all.
  pool->SetFactory(nullptr);
  EXPECT_EQ(pool->Spawn({0, 0, 0}), nullptr);
  EXPECT_TRUE(
      host.log().Contains(Engine::LogLevel::Warning, "Object pool on Pool has no template to spawn from"));
}

TEST_F(Pool, AnEffectWithALifetimeGivesItselfBack) {
  pool->SetFactory([this](glm::vec3 p, glm::quat r, GameObject* parent) {
    GameObject* effect = Make("Burst", p, r, parent);
    effect->AddComponent<Engine::PooledLifetime>()->lifetime = 0.5f;
    return effect;
  });
  GameObject* burst = pool->Spawn({0, 0, 0});
  host.Frames(29);  // 29/60 s
  EXPECT_TRUE(burst->ActiveSelf());
  // The thirtieth frame brings the time to 30/60 s, the whole lifetime.
  host.Frames(1);
  EXPECT_FALSE(burst->ActiveSelf());
  EXPECT_EQ(pool->Spawn({0, 0, 0}), burst);
  host.Frames(29);
  EXPECT_TRUE(burst->ActiveSelf());  // counted again from the reuse
}

// Describe reports the component's fields to Visit, and this visitor keeps the names of those that
// hold a template.
class FieldNames : public Engine::Fields {
 public:
  std::vector<std::string> names;

 protected:
  void Visit(std::string_view name, const Engine::FieldRef& field) override {
    if (field.kind == Engine::FieldRef::Kind::Template) names.emplace_back(name);
  }
};

TEST(PoolData, RegisteredWithItsTemplateAsADesignerField) {
  EXPECT_NE(Engine::TypeRegistry::Instance().FindComponent("Engine.ObjectPool"), nullptr);
  // A pool without an object is enough here, since only its description is read.
  ObjectPool pool;
  FieldNames fields;
  pool.Describe(fields);
  EXPECT_EQ(fields.names, (std::vector<std::string>{"poolTemplate"}));
}

}  // namespace
