// The colour fade: it clears or covers at 1 / its duration per second of
// game time and rests disabled when clear, enabled when covered.
#include <gtest/gtest.h>

#include "TestHost.hpp"
#include "Quenlock/UI/ScreenColorTransition.hpp"

namespace {

using Quenlock::UI::ScreenColorTransition;

class FadeTest : public ::testing::Test {
 protected:
  // The fields are set before Adopt because the tests read the starting alpha and enabled state
  // straight after this call, with no frame run in between.
  ScreenColorTransition& MakeFade(bool fadeIn, float duration) {
    auto object = std::make_unique<Engine::GameObject>("Camera");
    auto* fade = object->AddComponent<ScreenColorTransition>();
    fade->fadeIn = fadeIn;
    fade->duration = duration;
    host.runtime().Adopt(std::move(object));
    return *fade;
  }
  // Turns seconds into whole frames at the host's 60 a second, rounding to the nearest: 0.25 gives
  // 15 and 1.05 gives 63.
  void Seconds(float seconds) { host.Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  Engine::Testing::TestHost host;
};

TEST_F(FadeTest, AFadeInClearsInItsDurationThenSwitchesOff) {
  ScreenColorTransition& fade = MakeFade(true, 2.0f);
  EXPECT_FLOAT_EQ(fade.alpha, 1.0f);
  EXPECT_TRUE(fade.Enabled());
  Seconds(1.0f);
  EXPECT_NEAR(fade.alpha, 0.5f, 0.02f);
  // With the 60 frames above this makes 123, three past the 120 that the fade needs, so rounding
  // in the sum cannot leave it unfinished.
  Seconds(1.05f);
  EXPECT_FLOAT_EQ(fade.alpha, 0.0f);
  EXPECT_FALSE(fade.Enabled());
}

TEST_F(FadeTest, AFadeOutCoversAndStaysOnAndAShortFadeInClearsFromThere) {
  ScreenColorTransition& fade = MakeFade(false, 2.0f);
  EXPECT_FALSE(fade.Enabled()) << "starts clear";
  fade.BeginFadeOut();
  Seconds(2.5f);
  EXPECT_FLOAT_EQ(fade.alpha, 1.0f);
  EXPECT_TRUE(fade.Enabled()) << "covered";

  fade.BeginFadeIn(0.5f, Engine::Color::White());
  EXPECT_EQ(fade.color, Engine::Color::White());
  // 15 frames are half of the 0.5 second fade. One frame moves alpha by about 0.033, so the 0.04
  // tolerance allows for a single frame of difference.
  Seconds(0.25f);
  EXPECT_NEAR(fade.alpha, 0.5f, 0.04f);
  Seconds(0.3f);
  EXPECT_FALSE(fade.Enabled());
  EXPECT_FLOAT_EQ(fade.duration, 2.0f) << "the duration is kept";
}

}  // namespace
