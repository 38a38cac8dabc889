// Copying a live object takes its current designer state; references inside
// the copied tree point into the copy, references outside it stay.
#include <gtest/gtest.h>

#include "DataFixture.hpp"
#include "DataTestTypes.hpp"
#include "Engine/Data/Instantiate.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace {

using DataTest::Kinds;
using DataTest::Target;
using Engine::GameObject;

struct CodeOnly : Engine::Component {};  // not registered: not designer data

class Copies : public DataTest::DataFixture {
 protected:
  // Original: Root (Kinds, Target) > Child (Target); Outside (Target) is another root.
  Copies() {
    outside = host.Create("Outside")->AddComponent<Target>();
    root = host.Create("Root");
    child = host.Create("Child", root);
    kinds = root->AddComponent<Kinds>();
    rootTarget = root->AddComponent<Target>();
    childTarget = child->AddComponent<Target>();
    // Together these cover a reference to an object, to a component, to a component through an
    // interface, and a list with one target inside the tree and one outside it.
    kinds->body = child;
    kinds->target = childTarget;
    kinds->poked = rootTarget;
    kinds->targets = {childTarget, outside};
  }

  GameObject* root = nullptr;
  GameObject* child = nullptr;
  Kinds* kinds = nullptr;
  Target* rootTarget = nullptr;
  Target* childTarget = nullptr;
  Target* outside = nullptr;
};

// The values set here differ from the defaults in the types, such as count 42 against 3 and level
// 7 against 1, so a copy built from defaults would not pass.
TEST_F(Copies, TakeTheCurrentStateOfTheOriginal) {
  kinds->count = 42;
  kinds->moods = {DataTest::Mood::Eager};
  kinds->points = {{1, 2}, {3, 4}};
  kinds->tint = Engine::Color::Red();
  childTarget->level = 7;
  // Disabled before the copy is made, so the copied component must start out disabled, without its
  // OnEnable having run. The enables counter is not a described field, so the copy's own count
  // starts at 0.
  childTarget->SetEnabled(false);
  root->SetTag("Ball");
  root->SetLayer(2);
  root->Transform().SetLocalPosition({4, 5, 6});
  root->Transform().SetLocalScale({2, 2, 2});
  child->AddRect().sizeDelta = {30, 40};
  GameObject* copy = Engine::Instantiate(*root);
  auto* copied = copy->GetComponent<Kinds>();
  EXPECT_EQ(copied->count, 42);
  EXPECT_EQ(copied->moods, kinds->moods);
  EXPECT_EQ(copied->points, kinds->points);
  EXPECT_EQ(copied->tint, Engine::Color::Red());
  EXPECT_EQ(copy->Tag(), "Ball");
  EXPECT_EQ(copy->Layer(), 2);
  EXPECT_EQ(copy->Transform().LocalPosition(), glm::vec3(4, 5, 6));
  EXPECT_EQ(copy->Transform().LocalScale(), glm::vec3(2, 2, 2));
  GameObject* copiedChild = copy->FindChild("Child");
  ASSERT_NE(copiedChild, nullptr);
  // A null Rect would crash the next line, so the test stops here if the copy lost it.
  ASSERT_NE(copiedChild->Rect(), nullptr);
  EXPECT_EQ(copiedChild->Rect()->sizeDelta, glm::vec2(30, 40));
  auto* copiedChildTarget = copiedChild->GetComponent<Target>();
  EXPECT_EQ(copiedChildTarget->level, 7);
  EXPECT_FALSE(copiedChildTarget->Enabled());
  EXPECT_EQ(copiedChildTarget->enables, 0);
}

TEST_F(Copies, PointReferencesInsideTheTreeAtTheCopyAndKeepTheOthers) {
  GameObject* copy = Engine::Instantiate(*root);
  auto* copied = copy->GetComponent<Kinds>();
  GameObject* copiedChild = copy->FindChild("Child");
  EXPECT_EQ(copied->body.Get(), copiedChild);
  EXPECT_EQ(copied->target.Get(), copiedChild->GetComponent<Target>());
  EXPECT_EQ(copied->poked.Get(), copy->GetComponent<Target>());  // through the interface
  ASSERT_EQ(copied->targets.size(), 2u);
  EXPECT_EQ(copied->targets[0].Get(), copiedChild->GetComponent<Target>());
  // This target is another root and has no counterpart in the copy, so the reference goes on
  // pointing at the original object.
  EXPECT_EQ(copied->targets[1].Get(), outside);
  // The original is untouched.
  EXPECT_EQ(kinds->body.Get(), child);
}

// What counts as inside is set by the object being copied, not by the whole tree: root is the
// child's parent, so from here it lies outside and the reference to it stays.
TEST_F(Copies, OfAChildReferToTheirOwnCopyOnly) {
  auto* childKinds = child->AddComponent<Kinds>();
  childKinds->body = root;  // outside the copied subtree
  childKinds->target = childTarget;
  GameObject* copy = Engine::Instantiate(*child);
  EXPECT_EQ(copy->GetComponent<Kinds>()->body.Get(), root);
  EXPECT_EQ(copy->GetComponent<Kinds>()->target.Get(), copy->GetComponent<Target>());
  // No parent was passed, so the copy is a root although its original has one.
  EXPECT_EQ(copy->Parent(), nullptr);
}

TEST_F(Copies, OfAnInactiveObjectStayInactiveAndGetHooksWhenActivated) {
  child->SetActive(false);
  // The quaternion takes w first, so (1, 0, 0, 0) means no rotation.
  GameObject* copy = Engine::Instantiate(*child, glm::vec3(1, 1, 0), glm::quat(1, 0, 0, 0), root);
  EXPECT_FALSE(copy->ActiveSelf());
  auto* target = copy->GetComponent<Target>();
  // The hook counters are not designer data, so they start from zero in the copy; 0 here means
  // that OnCreate has not run yet on the inactive object. Activation then runs each hook once.
  EXPECT_EQ(target->creates, 0);
  copy->SetActive(true);
  EXPECT_EQ(target->creates, 1);
  EXPECT_EQ(target->enables, 1);
  EXPECT_EQ(copy->Transform().Position(), glm::vec3(1, 1, 0));
}

TEST_F(Copies, LeaveOutComponentsThatAreNotDesignerData) {
  root->AddComponent<CodeOnly>();
  GameObject* copy = Engine::Instantiate(*root);
  EXPECT_EQ(copy->GetComponent<CodeOnly>(), nullptr);
  // The two are Kinds and Target. A component without a registration is left out, and the copy is
  // still made.
  EXPECT_EQ(copy->Components().size(), 2u);
}

}  // namespace
