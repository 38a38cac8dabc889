// Scene loading: by name or build index, read off the main thread, activated
// at a frame boundary, with the scene-loaded notification; failures keep the
// current scene.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <thread>

#include "DataFixture.hpp"
#include "DataTestTypes.hpp"
#include "Engine/Data/SceneManager.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace {

using DataTest::Target;
using Engine::GameObject;
using Engine::LogLevel;
using Engine::SceneLoad;
using Engine::SceneManager;

// Waits (a bounded while) until a load's worker has parsed its file.
bool WaitUntilParsed(const SceneLoad& load) {
  // Sleeps at most 2000 times 5 ms, about ten seconds, so a load that gets stuck fails the test
  // instead of hanging it.
  for (int i = 0; i < 2000 && load.Progress() < 0.9f; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Looks at the progress again, because the loop also ends when its tries run out.
  return load.Progress() >= 0.9f;
}

class SceneLoading : public DataTest::DataFixture {
 protected:
  // The folder picks the data set the fixture runs on. Each notification is kept as scene name and
  // mode, such as "Second Single", so tests can compare both order and count.
  explicit SceneLoading(const std::string& folder = "good") : DataFixture(folder) {
    scenes.OnSceneLoaded.Add([this](const Engine::Scene& scene, Engine::LoadSceneMode mode) {
      notified.push_back(scene.Name() + " " + Engine::ToString(mode));
      // Noted inside the callback to show that the new scene is already active when listeners hear
      // of it.
      activeWhenNotified = host.runtime().ActiveScene().Name();
    });
  }
  const std::string& Active() { return host.runtime().ActiveScene().Name(); }

  SceneManager& scenes = SceneManager::Get();
  std::vector<std::string> notified;
  std::string activeWhenNotified;
};

TEST_F(SceneLoading, ByNameActivatesAtTheEndOfTheFrameThenNotifies) {
  SceneLoad load = scenes.LoadSceneAsync("Second");
  EXPECT_FALSE(load.IsDone());
  // An upper bound, not an exact value: the worker may or may not have parsed the file by now.
  EXPECT_LE(load.Progress(), 0.9f);
  EXPECT_EQ(Active(), "Untitled");
  host.Frames(1);
  EXPECT_TRUE(load.IsDone());
  EXPECT_TRUE(load.Succeeded());
  EXPECT_FLOAT_EQ(load.Progress(), 1.0f);
  EXPECT_EQ(Active(), "Second");
  EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 1);
  EXPECT_EQ(notified, std::vector<std::string>{"Second Single"});
  EXPECT_EQ(activeWhenNotified, "Second");
  auto* target = host.runtime().ActiveScene().FindRoot("Second Root")->GetComponent<Target>();
  // Counts of exactly one show that activation neither skips nor repeats the component's create
  // and enable callbacks.
  EXPECT_EQ(target->creates, 1);
  EXPECT_EQ(target->enables, 1);
}

TEST_F(SceneLoading, AHeldActivationWaitsAtNineTenthsUntilAllowed) {
  SceneLoad load = scenes.LoadSceneAsync("Second");
  // Must come before the first frame, at whose end the load would otherwise activate.
  load.AllowActivation(false);
  host.Frames(3);
  EXPECT_FALSE(load.IsDone());
  EXPECT_FLOAT_EQ(load.Progress(), 0.9f) << "read, in a headless run by the end of the first frame";
  EXPECT_EQ(Active(), "Untitled");
  EXPECT_TRUE(notified.empty());
  load.AllowActivation(true);
  host.Frames(1);
  EXPECT_TRUE(load.Succeeded());
  EXPECT_EQ(Active(), "Second");
}

TEST_F(SceneLoading, ByBuildIndexNamesTheSceneFromTheBuildList) {
  SceneLoad load = scenes.LoadSceneAsync(0);
  EXPECT_EQ(load.SceneName(), "First");
  host.Frames(1);
  EXPECT_TRUE(load.Succeeded()) << DataFixture::ErrorList();
  EXPECT_EQ(Active(), "First");
  EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 0);
}

TEST_F(SceneLoading, DestroysTheOldSceneButNotWhatSurvivesLoads) {
  GameObject* keeper = host.Create("Keeper");
  host.runtime().DontDestroyOnLoad(*keeper);
  // A Ref turns false once its object is destroyed, so both objects can be checked after the load
  // without touching a dead pointer.
  Engine::Ref<GameObject> keeperRef = keeper;
  Engine::Ref<GameObject> old = host.Create("Old");
  scenes.LoadSceneAsync("Second");
  host.Frames(1);
  EXPECT_FALSE(old);
  EXPECT_TRUE(keeperRef);
  EXPECT_TRUE(keeper->IsLive());
}

TEST_F(SceneLoading, ReloadsTheActiveSceneAfresh) {
  // Loads at once, which accounts for the first of the two notifications expected below.
  ASSERT_TRUE(scenes.LoadScene(1));
  Engine::Ref<GameObject> before = host.runtime().ActiveScene().FindRoot("Second Root");
  SceneLoad reload = scenes.ReloadActiveScene();
  EXPECT_EQ(reload.BuildIndex(), 1);
  host.Frames(1);
  EXPECT_TRUE(reload.Succeeded());
  // The root found before the reload is gone although one of the same name exists again: the
  // objects are rebuilt, not reset.
  EXPECT_FALSE(before);
  EXPECT_NE(host.runtime().ActiveScene().FindRoot("Second Root"), nullptr);
  EXPECT_EQ(notified, (std::vector<std::string>{"Second Single", "Second Single"}));
}

// One load activates per frame, in the order requested: First at the end of frame one, Second at
// the end of frame two.
TEST_F(SceneLoading, OverlappingLoadsBothCompleteAndTheLaterWins) {
  SceneLoad first = scenes.LoadSceneAsync("First");
  SceneLoad second = scenes.LoadSceneAsync("Second");
  host.Frames(1);
  EXPECT_TRUE(first.Succeeded());
  EXPECT_EQ(Active(), "First");
  // The frame that activated First need not have waited for the second file, so its worker gets
  // time to finish before the exact progress is checked.
  ASSERT_TRUE(WaitUntilParsed(second));
  EXPECT_FLOAT_EQ(second.Progress(), 0.9f);  // only activation remains
  EXPECT_FALSE(second.IsDone());
  host.Frames(1);
  EXPECT_TRUE(second.Succeeded());
  EXPECT_EQ(Active(), "Second");
  EXPECT_EQ(notified, (std::vector<std::string>{"First Single", "Second Single"}));
}

TEST_F(SceneLoading, ARoutineCanWaitForALoad) {
  GameObject* waiter = host.Create("Waiter");
  // The routine runs on this object's component, so the object has to outlive the very load it
  // waits for.
  host.runtime().DontDestroyOnLoad(*waiter);
  bool resumed = false;
  // Takes its references as parameters instead of captures: a coroutine's frame keeps its
  // parameters, while captures stay in the lambda object.
  auto wait = [](SceneManager& scenes, bool& resumed) -> Engine::Routine {
    co_await scenes.LoadSceneAsync("Second");
    resumed = true;
  };
  waiter->AddComponent<Target>()->StartRoutine(wait(scenes, resumed));
  host.Frames(1);
  EXPECT_FALSE(resumed);  // activated at the end of this frame; routines ran before
  host.Frames(1);
  EXPECT_TRUE(resumed);
}

TEST_F(SceneLoading, AtOnceForBootingActivatesInTheCall) {
  EXPECT_TRUE(scenes.LoadScene("First"));
  EXPECT_EQ(Active(), "First");
  EXPECT_EQ(notified, std::vector<std::string>{"First Single"});
}

// A load that must fail, and the line it must log. The load is a function so that it starts inside
// the test, once the fixture has set up the scene manager.
struct Unloadable {
  const char* name;
  std::function<SceneLoad(SceneManager&)> load;
  const char* errorLine;
};
void PrintTo(const Unloadable& c, std::ostream* os) { *os << c.name; }

// The causes fail at different stages: the name or index is not in the build list, the listed file
// cannot be read, or the file is read but a reference in it does not resolve.
const Unloadable kUnloadable[] = {
    {"NotInTheBuildList", [](SceneManager& s) { return s.LoadSceneAsync("Nope"); },
     "Scene \"Nope\" cannot be loaded: it is not in the build list of project.json"},
    {"IndexOutOfRange", [](SceneManager& s) { return s.LoadSceneAsync(7); },
     "Scene build index 7 cannot be loaded: the build list has 2 scenes"},
    {"BuildListFileGone",
     [](SceneManager& s) {
       // Puts the name in the build list without a file behind it, so the load passes the list
       // check and fails on reading.
       Engine::ProjectSettings::Current().scenes.push_back("Gone");
       return s.LoadSceneAsync("Gone");
     },
     "Scene \"Gone\" cannot be loaded: scenes/Gone.json: the file cannot be read"},
    {"Broken", [](SceneManager& s) { return s.LoadSceneAsync("BrokenScene"); },
     "Scene \"BrokenScene\" cannot be loaded: scenes/BrokenScene.json: /objects/0/components/0/target: dangling "
     "reference \"Nowhere\""},
};

class UnloadableScenes : public SceneLoading, public ::testing::WithParamInterface<Unloadable> {
 protected:
  UnloadableScenes() : SceneLoading("broken") {}
};

TEST_P(UnloadableScenes, AreAnErrorLineNamingThemAndTheCurrentSceneStays) {
  // Gives the failing load a current scene to preserve. It is also the source of the one
  // notification expected at the end.
  ASSERT_TRUE(scenes.LoadScene("Fine"));
  Engine::Ref<GameObject> floor = host.runtime().ActiveScene().FindRoot("Floor");
  SceneLoad load = GetParam().load(scenes);
  // One frame more than a good load needs, so a late activation would show up too.
  host.Frames(2);
  EXPECT_TRUE(load.IsDone());
  EXPECT_FALSE(load.Succeeded());
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, GetParam().errorLine));
  EXPECT_EQ(Active(), "Fine");
  // The name alone could match a reloaded Fine; a live Ref shows that the original objects were
  // kept.
  EXPECT_TRUE(floor);
  EXPECT_EQ(notified, std::vector<std::string>{"Fine Single"});
}

INSTANTIATE_TEST_SUITE_P(EachCause, UnloadableScenes, ::testing::ValuesIn(kUnloadable),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
