// Templates are read once and instantiated from memory: each instance is a
// live copy whose references point into itself.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "DataFixture.hpp"
#include "DataTestTypes.hpp"
#include "Engine/Data/Template.hpp"
#include "Engine/Data/TemplateRef.hpp"
#include "Engine/Pool/ObjectPool.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace {

using DataTest::Kinds;
using DataTest::Target;
using Engine::GameObject;
using Engine::TemplateRef;

// Compares each component within 0.0001, since poses that pass through a parent's rotation and
// scale pick up rounding.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class Templates : public DataTest::DataFixture {
 protected:
  // Looks the template up by name on each call; the tests then instantiate through the returned
  // reference.
  TemplateRef Ball() { return TemplateRef(Library().FindTemplate("Ball")); }
};

TEST_F(Templates, AnInstanceIsLiveWithItsReferencesPointingIntoItself) {
  GameObject* ball = Ball().Instantiate();
  ASSERT_NE(ball, nullptr) << ErrorList();
  EXPECT_TRUE(ball->IsLive());
  EXPECT_EQ(ball->Name(), "Ball");  // named after its file
  EXPECT_EQ(ball->Tag(), "Ball");
  EXPECT_EQ(ball->Layer(), 2);
  auto* kinds = ball->GetComponent<Kinds>();
  auto* target = ball->GetComponent<Target>();
  GameObject* body = ball->FindChild("Body");
  ASSERT_TRUE(kinds && target && body);
  // References are compared by address, which tells this instance's own objects from equal-looking
  // ones in the template or in another copy.
  EXPECT_EQ(kinds->body.Get(), body);
  EXPECT_EQ(kinds->target.Get(), target);
  EXPECT_EQ(kinds->poked.Get(), target);  // the first component on "." that fits the interface
  ASSERT_EQ(kinds->targets.size(), 2u);
  EXPECT_EQ(kinds->targets[1].Get(), body->GetComponent<Target>());
  EXPECT_EQ(kinds->spawn.Name(), "Ball");
  ASSERT_TRUE(kinds->record);
  EXPECT_EQ(kinds->record->title, "first");
  // Hooks ran inside the call.
  EXPECT_EQ(target->creates, 1);
  EXPECT_EQ(target->enables, 1);
}

TEST_F(Templates, InstancesAreIndependentOfEachOtherAndOfTheTemplate) {
  GameObject* first = Ball().Instantiate();
  // Both changes are made before the second instance exists, so anything shared with the template
  // would show up in that copy.
  first->GetComponent<Kinds>()->speed = 99.0f;
  first->FindChild("Body")->SetName("Renamed");
  GameObject* second = Ball().Instantiate();
  EXPECT_FLOAT_EQ(second->GetComponent<Kinds>()->speed, 10.0f);
  EXPECT_NE(second->FindChild("Body"), nullptr);
  EXPECT_NE(second->GetComponent<Kinds>()->target.Get(), first->GetComponent<Target>());
  // The same address from two lookups means the second one did not build another template.
  EXPECT_EQ(Library().FindTemplate("Ball"), Library().FindTemplate("Ball"));  // read once
}

// The pose passed in is a world pose, although the parent is moved, turned and scaled. Here the
// offset from the parent is (-9, 2, 0); turned back by 90 degrees it is (2, 9, 0), and halved for
// the scale it gives a local position of (1, 4.5, 0).
TEST_F(Templates, AnInstanceAtAPoseUnderAParentHasThatWorldPoseWhenItIsEnabled) {
  GameObject* parent = host.Create("Parent");
  parent->Transform().SetPosition({10, 0, 0});
  parent->Transform().SetLocalScale({2, 2, 2});
  const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  parent->Transform().SetRotation(turn);
  GameObject* ball = Ball().Instantiate({1, 2, 0}, turn, parent);
  EXPECT_EQ(ball->Parent(), parent);
  EXPECT_TRUE(Near(ball->Transform().Position(), {1, 2, 0}));
  // The parent has the same turn, so taking the argument as a local rotation would give 180
  // degrees here.
  EXPECT_TRUE(Near(ball->Transform().EulerAngles(), {0, 0, 90}));
  // The component noted its position when it was enabled, so this fails if the pose is applied
  // only after the hooks have run.
  EXPECT_TRUE(Near(ball->GetComponent<Target>()->positionAtEnable, {1, 2, 0}));
}

TEST_F(Templates, AnEmptyReferenceInstantiatesNothing) {
  EXPECT_EQ(TemplateRef().Instantiate(), nullptr);
  EXPECT_EQ(TemplateRef().Name(), "");
}

// Left and Right are two instances of one template inside another. The override sets the level of
// Right's body to 9, while Left's keeps 2, so an override must not reach the shared template or
// its sibling.
TEST_F(Templates, NestedInstancesTakeTheirNamesPosesAndOverrides) {
  GameObject* level = TemplateRef(Library().FindTemplate("Level")).Instantiate();
  ASSERT_NE(level, nullptr) << ErrorList();
  GameObject* left = level->FindChild("Left");
  GameObject* right = level->FindChild("Right");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->Transform().LocalPosition(), glm::vec3(-1, 0, 0));
  GameObject* rightBody = right->FindChild("Body");
  EXPECT_EQ(rightBody->Transform().LocalPosition(), glm::vec3(0, 1, 0));
  EXPECT_EQ(rightBody->GetComponent<Target>()->level, 9);
  EXPECT_EQ(left->FindChild("Body")->GetComponent<Target>()->level, 2);
  // Each nested instance refers into itself.
  EXPECT_EQ(left->GetComponent<Kinds>()->body.Get(), left->FindChild("Body"));
  EXPECT_EQ(right->GetComponent<Kinds>()->body.Get(), rightBody);
}

// Paths start at the template's root: "." is the root itself, and "A/B" goes down through child A
// to its child B. The JSON gives the root no name, and it ends up as "Inline".
TEST_F(Templates, AnInlineTemplateRefersFromItsOwnRoot) {
  auto root = ReadTemplate(R"({ "components": [{ "type": "Test.Kinds", "body": ".", "target": "A/B" }],
                               "children": [{ "name": "A", "children": [{ "name": "B",
                                 "components": [{ "type": "Test.Target" }] }] }] })");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(errors.empty()) << ErrorList();
  EXPECT_EQ(root->Name(), "Inline");
  EXPECT_EQ(root->GetComponent<Kinds>()->body.Get(), root.get());
  EXPECT_EQ(root->GetComponent<Kinds>()->target.Get(), root->FindChild("A")->FindChild("B")->GetComponent<Target>());
}

TEST_F(Templates, APoolSpawnsCopiesOfItsTemplate) {
  auto* pool = host.Create("Pool")->AddComponent<Engine::ObjectPool>();
  // The pool has to be given its template before the first Spawn, which copies from it.
  pool->SetPoolTemplate(Ball());
  GameObject* spawned = pool->Spawn({3, 0, 0});
  ASSERT_NE(spawned, nullptr);
  EXPECT_NE(spawned->GetComponent<Kinds>(), nullptr);
  EXPECT_TRUE(Near(spawned->Transform().Position(), {3, 0, 0}));
}

}  // namespace
