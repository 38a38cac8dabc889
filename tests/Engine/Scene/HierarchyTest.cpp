/*
 * Checks the tree of game objects: lookups up and down, moves to another parent, sibling order,
 * survival of a scene change and removal of many objects. Changes to the tree and to the active
 * state take effect at once, so most tests look at the result without running a frame. Destruction
 * waits for the end of a frame, so those tests call host.Frames(1) before they expect an object to
 * be gone. A Ref is used where an object may have been deleted, since a plain pointer cannot tell.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "Engine/Scene/Runtime.hpp"
#include "TestHost.hpp"

namespace {

using Engine::GameObject;
using Engine::Testing::TestHost;

// Not a Component itself, so a lookup by this type has to go by what the component object really
// is.
struct IHittable {
  virtual ~IHittable() = default;
  virtual void Hit() = 0;
};
// The interface is a second base, so an IHittable pointer need not hold the same address as the
// Component pointer of the same brick.
struct Brick : Engine::Component, IHittable {
  int hits = 0;
  void Hit() override { ++hits; }
};
struct Marker : Engine::Component {
  std::string label;
};

// Compares each axis with a tolerance of 1e-4, as rotation and scale leave small float errors.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class Hierarchy : public ::testing::Test {
 protected:
  TestHost host;
};

TEST_F(Hierarchy, ChildrenLookupsWalkDepthFirstAndCanIncludeInactive) {
  GameObject* root = host.Create("Root");
  GameObject* a = host.Create("A", root);
  GameObject* a1 = host.Create("A1", a);
  GameObject* b = host.Create("B", root);
  for (auto [object, label] : {std::pair{root, "root"}, {a, "a"}, {a1, "a1"}, {b, "b"}})
    object->AddComponent<Marker>()->label = label;
  a->AddComponent<Marker>()->label = "a-second";
  // Deactivating A takes A1 with it, although A1 itself was not switched off: three of the five
  // markers drop out of the lookups that leave out inactive objects.
  a->SetActive(false);

  auto labels = [](const std::vector<Marker*>& markers) {
    std::vector<std::string> out;
    for (const Marker* m : markers) out.push_back(m->label);
    return out;
  };
  EXPECT_EQ(labels(root->GetComponentsInChildren<Marker>(true)),
            (std::vector<std::string>{"root", "a", "a-second", "a1", "b"}));
  EXPECT_EQ(labels(root->GetComponentsInChildren<Marker>(false)), (std::vector<std::string>{"root", "b"}));
  // The search upwards starts at the object itself, and it works from inside an inactive branch.
  EXPECT_EQ(a1->GetComponentInParent<Marker>()->label, "a1");
  EXPECT_EQ(host.runtime().FindAll<Marker>(false).size(), 2u);
  EXPECT_EQ(host.runtime().FindAll<Marker>(true).size(), 5u);
}

TEST_F(Hierarchy, LookupsFindInterfaces) {
  GameObject* parent = host.Create("Parent");
  parent->AddComponent<Brick>();
  GameObject* child = host.Create("Child", parent);
  child->AddComponent<Marker>();
  IHittable* hittable = child->GetComponentInParent<IHittable>();
  ASSERT_NE(hittable, nullptr);
  hittable->Hit();
  EXPECT_EQ(parent->GetComponent<Brick>()->hits, 1);
  // GetComponent() looks at its own object only; the brick on the parent does not count.
  EXPECT_EQ(child->GetComponent<IHittable>(), nullptr);
  EXPECT_EQ(host.runtime().FindAll<IHittable>().size(), 1u);

  // The handle is made from the interface pointer and must still follow the life of the component
  // behind it.
  Engine::Ref<IHittable> ref(hittable);
  EXPECT_TRUE(ref);
  GameObject::Destroy(parent);
  host.Frames(1);
  EXPECT_FALSE(ref) << "a handle to an interface empties with its component";
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPoseWhenAsked) {
  GameObject* parent = host.Create("Parent");
  parent->Transform().SetPosition({10, 0, 0});
  parent->Transform().SetEulerAngles({0, 0, 90});
  parent->Transform().SetLocalScale({2, 2, 2});
  GameObject* kept = host.Create("Kept");
  kept->Transform().SetPosition({1, 2, 3});
  GameObject* moved = host.Create("Moved");
  moved->Transform().SetPosition({1, 2, 3});

  // With true the world pose is kept and the local one recomputed; with false the local values
  // stay and are read in the space of the new parent. For "Moved", (1, 2, 3) scaled by 2 is (2, 4,
  // 6), turned by 90 degrees (-4, 2, 6), and shifted by 10 it ends at (6, 2, 6).
  kept->SetParent(parent, true);
  moved->SetParent(parent, false);
  EXPECT_TRUE(Near(kept->Transform().Position(), {1, 2, 3}));
  EXPECT_TRUE(Near(kept->Transform().LossyScale(), {1, 1, 1}));
  // Local (1,2,3) under a parent at x=10, turned 90 degrees and scaled 2.
  EXPECT_TRUE(Near(moved->Transform().Position(), {10 - 4, 2, 6}));
  EXPECT_EQ(parent->ChildCount(), 2u);

  // Without the second argument the world position is kept, here on the way out to the root level.
  kept->SetParent(nullptr);
  EXPECT_EQ(kept->Parent(), nullptr);
  EXPECT_TRUE(Near(kept->Transform().Position(), {1, 2, 3}));
}

TEST_F(Hierarchy, ReparentingUnderAnInactiveParentDisables) {
  struct Counter : Engine::Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
  };
  GameObject* inactive = host.Create("Inactive");
  inactive->SetActive(false);
  GameObject* object = host.Create("Object");
  Counter* counter = object->AddComponent<Counter>();
  object->SetParent(inactive);
  EXPECT_EQ(counter->disables, 1);
  EXPECT_FALSE(object->ActiveInHierarchy());
  object->SetParent(nullptr);
  // The first enable came when the component was added to an active object, the second with the
  // return to the root level. No frame runs in this test, so the hooks are called from within
  // SetParent().
  EXPECT_EQ(counter->enables, 2);
}

TEST_F(Hierarchy, SiblingOrderAndRefusedCycles) {
  GameObject* root = host.Create("Root");
  GameObject* a = host.Create("A", root);
  GameObject* b = host.Create("B", root);
  GameObject* c = host.Create("C", root);
  // The order goes from A, B, C to C, A, B, and after the move of A to the end it is C, B, A.
  c->SetAsFirstSibling();
  EXPECT_EQ(root->Child(0), c);
  EXPECT_EQ(a->SiblingIndex(), 1);
  a->SetAsLastSibling();
  EXPECT_EQ(root->Child(2), a);
  EXPECT_EQ(b->SiblingIndex(), 1);

  // A is a child of the root, so this would close a loop. The call is refused with a warning and
  // the tree stays as it was.
  root->SetParent(a);
  EXPECT_EQ(root->Parent(), nullptr);
  EXPECT_TRUE(host.log().Contains(Engine::LogLevel::Warning, "descendant"));
}

TEST_F(Hierarchy, PersistentObjectsSurviveASceneChange) {
  GameObject* manager = host.Create("Manager");
  host.Create("Module", manager);
  host.runtime().DontDestroyOnLoad(*manager->Child(0));  // the whole root goes
  GameObject* level = host.Create("Level");
  Engine::Ref<GameObject> managerRef(manager), levelRef(level);

  // The old scene is dropped within this call: the level is gone without another frame.
  host.runtime().ActivateScene(std::make_unique<Engine::Scene>("Next", 1));
  EXPECT_TRUE(managerRef);
  EXPECT_FALSE(levelRef);
  EXPECT_EQ(host.runtime().ActiveScene().Name(), "Next");
  EXPECT_EQ(manager->ChildCount(), 1u);
}

// Many objects destroyed in one frame leave in one sweep: every one is gone with
// its children, each hears OnDestroy once, and the others keep their order.
TEST_F(Hierarchy, ManyObjectsDestroyedAtOnceLeaveTheRestInOrder) {
  struct Counted : Engine::Component {
    int* destroyed = nullptr;
    void OnDestroy() override { ++*destroyed; }
  };
  int destroyed = 0;
  std::vector<GameObject*> roots;
  for (int i = 0; i < 8; ++i) {
    roots.push_back(host.Create("Root" + std::to_string(i)));
    for (int c = 0; c < 3; ++c) host.Create("Child" + std::to_string(c), roots.back());
    // The walk includes the root, so each of the eight trees carries four counters.
    roots.back()->ForEachInHierarchy([&](GameObject& o) { o.AddComponent<Counted>()->destroyed = &destroyed; });
  }
  host.Frames(1);
  // Taken before the destruction, because the raw pointer is of no use for asking afterwards.
  Engine::Ref<GameObject> innerChild(roots[3]->Child(1));
  for (int i : {5, 1, 3, 6}) GameObject::Destroy(roots[i]);
  GameObject::Destroy(roots[3]->Child(1));  // inside a destroyed root: goes with it
  GameObject::Destroy(roots[2]->Child(0));
  // Index 2 still means Child2, since Child0 stays in the list until the frame ends. If Destroy()
  // removed it at once, the indices would move up.
  GameObject::Destroy(roots[2]->Child(2));
  GameObject::Destroy(roots[5]);  // twice
  host.Frames(1);

  // Four whole trees of four objects, and two children of Root2: 18. The child inside Root3 and
  // the second call for Root5 add nothing, as each object is destroyed once.
  EXPECT_EQ(destroyed, 4 * 4 + 2);
  EXPECT_FALSE(innerChild);
  std::vector<std::string> names;
  for (const auto& root : host.runtime().ActiveScene().Roots()) names.push_back(root->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Root0", "Root2", "Root4", "Root7"}));
  ASSERT_EQ(roots[2]->ChildCount(), 1u);
  EXPECT_EQ(roots[2]->Child(0)->Name(), "Child1");
  EXPECT_EQ(roots[2]->Child(0)->Parent(), roots[2]);
}

}  // namespace
