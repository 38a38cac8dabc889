// The splash screen: which scene it opens, the progress it shows, and the
// missing root manager.
#include <gtest/gtest.h>

#include "../Support/KitFixture.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Engine/UI/Label.hpp"
#include "Engine/UI/Slider.hpp"
#include "Tessel/Core/SplashScreen.hpp"
#include "Tessel/Modules/LevelsSystem/LevelsManager.hpp"

namespace {

using namespace Tessel::Core;
using Engine::LogLevel;
using Tessel::Modules::LevelsSystem::LevelsManager;

// Checks the splash screen in two ways: its static progress helpers are called directly on
// numbers, and its choice of scene is read from the active scene's name after a few frames in the
// kit's host. The order of the set-up matters: stored values and modules go in before Boot(), the
// splash is added after it, and the frames run last. The last test leaves out Boot(), so the
// splash finds no root manager.
TEST(SplashProgress, ShowsTheLoadOverNineTenths) {
  const struct {
    float load, shown;
    const char* text;
  } cases[] = {{0.0f, 0.0f, "0 / 100"}, {0.45f, 0.5f, "50 / 100"}, {0.9f, 1.0f, "100 / 100"}, {1.0f, 1.0f, "100 / 100"}};
  // The shown value is the load divided by 0.9 and capped at 1: 0.45 / 0.9 = 0.5 gives "50 / 100",
  // and a load of 1.0, which would come to about 1.11, still gives "100 / 100".
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(SplashScreen::ShownProgress(c.load), c.shown);
    EXPECT_EQ(SplashScreen::ProgressText(SplashScreen::ShownProgress(c.load)), c.text);
  }
}

class Splash : public KitTest::KitFixture {
 protected:
  // A splash with its slider and label; started on the next frame.
  SplashScreen& AddSplash() {
    Engine::GameObject* object = host.Create("Splash");
    // The object stays inactive while it is put together, so the component is not enabled before
    // its slider and label are set.
    object->SetActive(false);
    auto* splash = object->AddComponent<SplashScreen>();
    splash->slider = host.Create("Slider", object)->AddComponent<Engine::Slider>();
    splash->sliderText = host.Create("Text", object)->AddComponent<Engine::Label>();
    object->SetActive(true);
    return *splash;
  }
  std::string Active() { return host.runtime().ActiveScene().Name(); }
};

TEST_F(Splash, OpensTheCurrentLevelsOwnSceneWhenLevelsHaveScenes) {
  Engine::SaveStore::SetInt("CurrentLevelKey", 7);
  // With one scene per level the name is built from the stored number: 7 becomes "Level 7".
  AddModule<LevelsManager>("LevelsManager").useOneScene = false;
  Boot();
  AddSplash();
  // The first frame starts the splash; by the end of the second the scene it asked for must be
  // active.
  host.Frames(2);
  EXPECT_EQ(Active(), "Level 7");
}

TEST_F(Splash, OpensTheMainSceneWhateverTheLevel) {
  Engine::SaveStore::SetInt("CurrentLevelKey", 7);
  AddModule<LevelsManager>("LevelsManager").mainSceneName = "Play";
  Boot();
  AddSplash();
  host.Frames(2);
  EXPECT_EQ(Active(), "Play");
}

TEST_F(Splash, WithoutTheSliderTheTextStillCounts) {
  AddModule<LevelsManager>("LevelsManager").mainSceneName = "Play";
  Boot();
  SplashScreen& splash = AddSplash();
  // Still in time after AddSplash(), because the splash reads its fields only once it starts in
  // the first frame.
  splash.useSlider = false;
  host.runtime().DontDestroyOnLoad(splash.GameObject());  // to look at it once the scene is there
  host.Frames(2);
  EXPECT_EQ(Active(), "Play");
  // The slider's object is hidden, yet its value is still kept up to date, and the expected text
  // below is worked out from it.
  EXPECT_FALSE(splash.slider->GameObject().ActiveSelf());
  // The worker may have read the file before the first look: 0 or 100, but shown on both.
  EXPECT_EQ(splash.sliderText->Text(), SplashScreen::ProgressText(splash.slider->Value()));
}

// The scene is read in the first frame; the second shows the bar full, and
// only then does the scene replace the splash.
TEST_F(Splash, TheBarIsFullForAFrameBeforeTheSceneReplacesIt) {
  AddModule<LevelsManager>("LevelsManager").mainSceneName = "Play";
  Boot();
  SplashScreen& splash = AddSplash();
  host.runtime().DontDestroyOnLoad(splash.GameObject());
  host.Frames(1);
  EXPECT_NE(Active(), "Play") << "held while the bar has not shown the read scene";
  host.Frames(1);
  EXPECT_EQ(Active(), "Play");
  EXPECT_FLOAT_EQ(splash.slider->Value(), 1.0f);
  EXPECT_EQ(splash.sliderText->Text(), "100 / 100");
}

TEST_F(Splash, CustomSceneByName) {
  AddModule<LevelsManager>("LevelsManager");
  Boot();
  SplashScreen& splash = AddSplash();
  splash.behaviour = SplashScreenBehaviour::CustomScene;
  splash.customSceneName = "Boot";
  host.Frames(2);
  EXPECT_EQ(Active(), "Boot");
}

TEST_F(Splash, WithoutARootManagerItSaysSoAndStays) {
  AddSplash();
  host.Frames(3);
  EXPECT_TRUE(host.log().Contains(
      LogLevel::Error, "No TesselManager in the scene, please insure you have an instance of tessel in the splashScreen"));
  // The scene the host began with is still active, so the error ended the start without a load.
  EXPECT_EQ(Active(), "Untitled");
}

}  // namespace
