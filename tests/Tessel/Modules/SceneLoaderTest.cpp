// The scene loader: the cover rises, the scene loads, the cover comes down
// once the new scene is active, all on real time; plain fade or circle; a new
// request stops the last; a scene that cannot load reports no success.
#include <gtest/gtest.h>

#include <functional>

#include "../Support/KitFixture.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Data/SceneManager.hpp"
#include "Engine/UI/Canvas.hpp"
#include "Engine/UI/CanvasGroup.hpp"
#include "Tessel/Modules/SceneLoaderSystem/CircleCoverAnimation.hpp"
#include "Tessel/Modules/SceneLoaderSystem/SceneLoader.hpp"

namespace {

using namespace Tessel::Modules::SceneLoaderSystem;
using Engine::LogLevel;

class Loading : public KitTest::KitFixture {
 protected:
  Loading() {
    loader = &AddModule<SceneLoader>("SceneLoader");
    Engine::GameObject& cover = AddModuleObject("Cover", &loader->GameObject());
    cover.AddComponent<Engine::Canvas>();
    group = cover.AddComponent<Engine::CanvasGroup>();
    group->alpha = 1.0f;  // set-up hides it
    loader->canvasGroup = group;
    Engine::GameObject& circleCover = AddModuleObject("Circle Cover", &cover);
    circleGroup = circleCover.AddComponent<Engine::CanvasGroup>();
    circleGroup->alpha = 0.0f;
    circleGroup->ignoreParentGroups = true;
    circle = &AddModuleObject("Circle", &circleCover);
    circle->Transform().SetLocalScale(glm::vec3(0.0f));
  }
  void AddCircles() {
    for (CircleCoverAnimation* animation :
         std::initializer_list<CircleCoverAnimation*>{loader->GameObject().AddComponent<FadeInAnimation>(),
                                                      loader->GameObject().AddComponent<FadeOutAnimation>()}) {
      animation->canvasGroup = circleGroup;
      animation->circle = circle;
    }
  }
  // Frames until the transition ends (at most `limit`).
  int RunTransition(int limit = 200, const std::function<void()>& eachFrame = nullptr) {
    int frames = 0;
    while (loader->IsTransitioning() && frames < limit) {
      host.Frames(1);
      ++frames;
      if (eachFrame) eachFrame();
    }
    return frames;
  }
  float CircleScale() const { return circle->Transform().LocalScale().x; }
  std::string Active() { return host.runtime().ActiveScene().Name(); }

  SceneLoader* loader = nullptr;
  Engine::CanvasGroup* group = nullptr;
  Engine::CanvasGroup* circleGroup = nullptr;
  Engine::GameObject* circle = nullptr;
};

TEST_F(Loading, SetUpHidesTheCoverAndLetsInputThrough) {
  Boot();
  EXPECT_EQ(SceneLoader::Instance(), loader);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(group->blocksRaycasts);
}

// Time scale 0: the fades still take their real durations, the cover blocks
// input throughout, and it starts down only once the new scene is active.
TEST_F(Loading, PlainFadeOnRealTimeLowersOnlyOverTheNewScene) {
  Boot();
  Engine::Time::SetTimeScale(0.0f);
  int called = 0;
  loader->LoadScene("Play", [&] { ++called; });
  EXPECT_TRUE(group->blocksRaycasts && group->interactable);
  float peak = 0.0f;
  bool loweredOverOldScene = false, blockedThroughout = true;
  const int frames = RunTransition(200, [&] {
    if (group->alpha < peak && Active() != "Play") loweredOverOldScene = true;
    peak = std::max(peak, group->alpha);
    if (loader->IsTransitioning() && !group->blocksRaycasts) blockedThroughout = false;
  });
  EXPECT_NEAR(frames, 60, 3);  // 0.5 s up, 0.5 s down at 60 frames a second
  EXPECT_EQ(peak, 1.0f);
  EXPECT_FALSE(loweredOverOldScene);
  EXPECT_TRUE(blockedThroughout);
  EXPECT_EQ(Active(), "Play");
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->blocksRaycasts || group->interactable);
  EXPECT_EQ(called, 1);
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(Loading, TheCircleGrowsToCoverAndShrinksAway) {
  AddCircles();
  Boot();
  float largest = 0.0f;
  loader->LoadScene("Play");
  RunTransition(200, [&] {
    largest = std::max(largest, CircleScale());
    EXPECT_EQ(group->alpha, 0.0f);  // the circle covers, not the plain fade
  });
  EXPECT_FLOAT_EQ(largest, 50.0f);
  EXPECT_EQ(CircleScale(), 0.0f);
  EXPECT_EQ(circleGroup->alpha, 1.0f);
  EXPECT_EQ(Active(), "Play");
}

// Custom raising switched off: plain fade up, circle down, and the plain cover
// does not stay up over the new scene.
TEST_F(Loading, PlainUpCircleDownWhenTheCustomRaiseIsOff) {
  AddCircles();
  loader->useCustomFadeAnimation = false;
  Boot();
  loader->LoadScene("Play");
  float circleWhileRaising = 0.0f;
  RunTransition(200, [&] {
    if (Active() != "Play") circleWhileRaising = std::max(circleWhileRaising, CircleScale());
  });
  EXPECT_EQ(circleWhileRaising, 0.0f);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_EQ(CircleScale(), 0.0f);
}

TEST_F(Loading, ANewRequestStopsTheLastOne) {
  Boot();
  int first = 0, second = 0;
  loader->LoadScene("Play", [&] { ++first; });
  host.Frames(5);
  loader->LoadScene("Boot", [&] { ++second; });
  RunTransition();
  host.Frames(30);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Active(), "Boot");
}

TEST_F(Loading, AFailedLoadLowersTheCoverWithoutTheCallback) {
  Boot();
  Engine::SceneManager::Get().LoadScene("Boot");
  int called = 0;
  loader->LoadScene("Nowhere", [&] { ++called; });
  RunTransition();
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "Scene \"Nowhere\" cannot be loaded"));
  EXPECT_EQ(called, 0);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_EQ(Active(), "Boot");
}

TEST_F(Loading, ReloadLoadsTheActiveSceneAgain) {
  Boot();
  Engine::SceneManager::Get().LoadScene("Level 7");
  Engine::Ref<Engine::GameObject> marker(host.runtime().ActiveScene().FindRoot("Level 7 Marker"));
  int called = 0;
  loader->ReloadCurrentScene([&] { ++called; });
  RunTransition();
  EXPECT_FALSE(marker);
  EXPECT_EQ(Active(), "Level 7");
  EXPECT_EQ(called, 1);
}

}  // namespace
