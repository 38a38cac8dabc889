// The orders the kit relies on: priorities across passes, first-frame
// templates, inactive objects, and changes made from inside a pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Time.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "TestHost.hpp"

namespace {

using Engine::GameObject;
using Engine::Testing::TestHost;

// The one call log that all recorders write to. It is made on first use and outlives the fixtures,
// so recorders that end with the host can still write to it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Records every hook as "<hook>:<label>"; optional actions run inside hooks.
class Recorder : public Engine::Component {
 public:
  std::string label;
  // Run after the hook has been recorded, so in the log a hook stands before the calls that its
  // action causes.
  std::function<void()> onStart, onUpdate;
  void Record(const char* hook) { Calls().push_back(std::string(hook) + ":" + label); }
  void OnCreate() override { Record("create"); }
  void OnEnable() override { Record("enable"); }
  void OnStart() override {
    Record("start");
    if (onStart) onStart();
  }
  void OnUpdate() override {
    Record("update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Record("disable"); }
  void OnDestroy() override { Record("destroy"); }
};
// Priority belongs to the component type and not to the instance, so each priority needs a type of
// its own.
class RecorderM100 : public Recorder {};
class RecorderM50 : public Recorder {};
class RecorderM20 : public Recorder {};
class Recorder0 : public Recorder {};

}  // namespace

// The last argument is the priority, and lower numbers run first: -100 comes before 0.
ENGINE_REGISTER_COMPONENT(RecorderM100, "Test.RecorderM100", -100)
ENGINE_REGISTER_COMPONENT(RecorderM50, "Test.RecorderM50", -50)
ENGINE_REGISTER_COMPONENT(RecorderM20, "Test.RecorderM20", -20)
ENGINE_REGISTER_COMPONENT(Recorder0, "Test.Recorder0", 0)

namespace {

// The label is set only after AddComponent() returns. On an active object in the running scene
// create and enable have been recorded by then, with an empty label. Tests that check those two
// hooks by label therefore add recorders to an inactive object or to a scene still being built.
template <typename T>
T* AddRecorder(GameObject& object, const std::string& label) {
  T* recorder = object.AddComponent<T>();
  recorder->label = label;
  return recorder;
}

// The labels of one hook, in call order.
std::vector<std::string> Only(const std::string& hook) {
  std::vector<std::string> out;
  // rfind with position 0 tests for a prefix. For the hook "start" the call "start:brick" matches,
  // and cutting off 5 + 1 characters leaves "brick".
  for (const std::string& call : Calls())
    if (call.rfind(hook + ":", 0) == 0) out.push_back(call.substr(hook.size() + 1));
  return out;
}

class LifecycleOrder : public ::testing::Test {
 protected:
  // The host is a member and is destroyed after TearDown(), so hooks run at its end may still be
  // logged. Clearing here as well gives each test an empty log.
  void SetUp() override { Calls().clear(); }
  void TearDown() override { Calls().clear(); }
  TestHost host;
};

TEST_F(LifecycleOrder, PrioritiesOrderEveryPassAndTiesKeepHierarchyOrder) {
  // Hierarchy order is the reverse of priority order: only sorting gives the expected order.
  auto scene = std::make_unique<Engine::Scene>("Order", 0);
  auto root = std::make_unique<GameObject>("Root");
  // In hierarchy order the labels are 0a, -20, 0b, -50, -100, 0c. The three recorders of priority
  // 0 sit on different objects, so their order also shows how ties are settled across the tree.
  AddRecorder<Recorder0>(*root, "0a");
  auto child = std::make_unique<GameObject>("Child");
  AddRecorder<RecorderM20>(*child, "-20");
  AddRecorder<Recorder0>(*child, "0b");
  AddRecorder<RecorderM50>(*child, "-50");
  root->AddChild(std::move(child));
  auto last = std::make_unique<GameObject>("Last");
  AddRecorder<RecorderM100>(*last, "-100");
  AddRecorder<Recorder0>(*last, "0c");
  scene->AddRoot(std::move(root));
  scene->AddRoot(std::move(last));
  EXPECT_TRUE(Calls().empty()) << "a scene being built runs no hooks";

  host.runtime().ActivateScene(std::move(scene));
  host.Frames(2);

  const std::vector<std::string> order{"-100", "-50", "-20", "0a", "0b", "0c"};
  EXPECT_EQ(Only("create"), order);
  EXPECT_EQ(Only("enable"), order);
  EXPECT_EQ(Only("start"), order);
  // Two frames give two full passes: the whole order repeats, and no component updates twice
  // before the others have had their turn.
  std::vector<std::string> twice = order;
  twice.insert(twice.end(), order.begin(), order.end());
  EXPECT_EQ(Only("update"), twice);
  // Each component is created and then enabled before the next one is created.
  EXPECT_EQ(std::vector<std::string>(Calls().begin(), Calls().begin() + 4),
            (std::vector<std::string>{"create:-100", "enable:-100", "create:-50", "enable:-50"}));
}

// Checks that a level built by an early OnStart is complete for a later OnStart in the same frame,
// and that its own components start and update in that frame too.
TEST_F(LifecycleOrder, ObjectMadeInAFirstFrameIsFoundAndStartsInThatFrame) {
  auto scene = std::make_unique<Engine::Scene>("Game", 0);
  auto managers = std::make_unique<GameObject>("Managers");
  // The lister comes first in the hierarchy but runs later by priority.
  Recorder0* lister = AddRecorder<Recorder0>(*managers, "lister");
  RecorderM50* levelMaker = AddRecorder<RecorderM50>(*managers, "levelMaker");
  scene->AddRoot(std::move(managers));

  // No real frame has this number, so it would remain if the brick never started.
  long long brickStartFrame = -1;
  std::size_t bricksSeen = 0;
  // The actions are set before the scene is activated. The level is built apart from the scene and
  // enters it in one piece through Adopt(), when the brick has its label and action already.
  levelMaker->onStart = [&] {
    auto level = std::make_unique<GameObject>("Level");
    auto brick = std::make_unique<GameObject>("Brick");
    AddRecorder<Recorder0>(*brick, "brick")->onStart = [&] { brickStartFrame = Engine::Time::FrameCount(); };
    level->AddChild(std::move(brick));
    host.runtime().Adopt(std::move(level));
  };
  lister->onStart = [&] {
    for (Recorder0* r : host.runtime().FindAll<Recorder0>())
      if (r->label == "brick") ++bricksSeen;
  };

  host.runtime().ActivateScene(std::move(scene));
  host.Frames(1);

  EXPECT_EQ(bricksSeen, 1u);
  EXPECT_EQ(brickStartFrame, 1);
  // The brick shares priority 0 with the lister but was added to the scene later, so it comes
  // after it.
  EXPECT_EQ(Only("start"), (std::vector<std::string>{"levelMaker", "lister", "brick"}));
  EXPECT_EQ(Only("update"), (std::vector<std::string>{"levelMaker", "lister", "brick"}));
}

TEST_F(LifecycleOrder, InactiveObjectsWaitForActivationAndDeactivationDisablesTheSubtree) {
  GameObject* parent = host.Create("Parent");
  // Switched off before the recorder is added; otherwise create and enable would run at once.
  parent->SetActive(false);
  AddRecorder<Recorder0>(*parent, "parent");
  GameObject* child = host.Create("Child", parent);
  AddRecorder<Recorder0>(*child, "child");
  host.Frames(2);
  EXPECT_TRUE(Calls().empty());

  parent->SetActive(true);
  // Activation calls the hooks directly, without waiting for a frame. The parent is created and
  // enabled before the child is created.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"create:parent", "enable:parent", "create:child", "enable:child"}));
  // This frame runs the start hooks, so that the last part can show that they are not run a second
  // time.
  host.Frames(1);
  Calls().clear();

  parent->SetActive(false);
  EXPECT_EQ(Only("disable"), (std::vector<std::string>{"parent", "child"}));
  host.Frames(1);
  EXPECT_TRUE(Only("update").empty());

  Calls().clear();
  parent->SetActive(true);  // created once only; enabled again; already started
  host.Frames(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"enable:parent", "enable:child", "update:parent", "update:child"}));
}

TEST_F(LifecycleOrder, DisabledComponentIsCreatedButNotEnabledUntilSwitchedOn) {
  GameObject* object = host.Create("Object");
  object->SetActive(false);
  Recorder0* recorder = AddRecorder<Recorder0>(*object, "r");
  // Both switches are off here. Turning the object on creates the component, but enable and start
  // wait for the component's own switch.
  recorder->SetEnabled(false);
  object->SetActive(true);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"create:r"}));
  host.Frames(1);
  EXPECT_TRUE(Only("start").empty());
  recorder->SetEnabled(true);
  host.Frames(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"create:r", "enable:r", "start:r", "update:r"}));
}

// One pass in which an early component destroys, deactivates, re-enables and creates others.
TEST_F(LifecycleOrder, ChangesDuringAPassNeitherSkipNorRepeatNorTouchTheDestroyed) {
  GameObject* object = host.Create("Objects");
  // Priority -50 puts the actor ahead of the others, so its changes fall in the middle of the
  // pass, before any of them has been updated.
  RecorderM50* actor = AddRecorder<RecorderM50>(*object, "actor");
  std::vector<Recorder0*> others;
  for (const char* name : {"keep1", "deactivated", "destroyed", "toggled", "keep2"})
    others.push_back(AddRecorder<Recorder0>(*host.Create(name), name));
  host.Frames(1);
  Calls().clear();

  bool acted = false;
  // The changes are made once only; in the second frame the actor must leave the others alone.
  actor->onUpdate = [&] {
    if (acted) return;
    acted = true;
    others[1]->GameObject().SetActive(false);
    Engine::GameObject::Destroy(&others[2]->GameObject());
    // Off and on again within the pass: the component is enabled at the end, but it has lost its
    // turn in this frame.
    others[3]->SetEnabled(false);
    others[3]->SetEnabled(true);
    AddRecorder<Recorder0>(*host.Create("made"), "made");
  };
  Engine::Ref<Recorder0> destroyed(others[2]);
  host.Frames(1);
  // The new object does not join the update pass in which it was made. This differs from an object
  // made during the start pass, which still updates in the same frame.
  EXPECT_EQ(Only("update"), (std::vector<std::string>{"actor", "keep1", "keep2"}));
  EXPECT_FALSE(destroyed) << "a destroyed component reads empty after the frame";

  Calls().clear();
  host.Frames(1);
  EXPECT_EQ(Only("start"), (std::vector<std::string>{"made"}));
  // The toggled component is back in its old place between its neighbours, not at the end, and the
  // new one comes last.
  EXPECT_EQ(Only("update"), (std::vector<std::string>{"actor", "keep1", "toggled", "keep2", "made"}));
}

TEST_F(LifecycleOrder, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* object = host.Create("Doomed");
  AddRecorder<Recorder0>(*object, "doomed");
  host.Create("Child", object);
  Engine::Ref<GameObject> ref(object);
  Engine::Ref<GameObject> child(object->Child(0));
  host.Frames(1);
  Calls().clear();

  GameObject::Destroy(object);
  // The disable hook runs inside Destroy(); only the destroy hook and the deletion are put off.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"disable:doomed"}));
  EXPECT_TRUE(ref) << "still there until the frame ends";
  // The object counts as inactive at once, although it still exists. The raw pointer may be used
  // here, but not after the next frame.
  EXPECT_FALSE(object->ActiveInHierarchy());
  host.Frames(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"disable:doomed", "destroy:doomed"}));
  EXPECT_FALSE(ref);
  // The child was never named in a Destroy() call; it goes with its parent.
  EXPECT_FALSE(child);
}

}  // namespace
