/*
 * Moves one object with a trail across the scene a frame at a time, then checks how many points
 * the trail holds and what its strip looks like in pixels. Each step sets the position before
 * running the frame, so the trail sees the object where the test put it.
 */
#include "Engine/Render/TrailRenderer.hpp"

#include <gtest/gtest.h>

#include "Engine/Scene/Transform.hpp"
#include "RenderScene.hpp"

namespace {

using namespace Engine;
using Engine::Testing::ColorNear;

class TrailRendererTest : public Engine::Testing::RenderScene {
 protected:
  TrailRendererTest() {
    auto object = std::make_unique<GameObject>("Ball");
    trail = object->AddComponent<TrailRenderer>();
    trail->color = Color::Green();
    trail->width = 1.0f;  // 20 pixels at the object
    // The runtime takes ownership; the raw pointer stays usable while the host keeps the object.
    host.runtime().Adopt(std::move(object));
  }
  // One frame with the object at x (y = 0).
  void StepTo(float x) {
    trail->Transform().SetPosition({x, 0.0f, 0.0f});
    host.Frames(1);
  }

  TrailRenderer* trail = nullptr;
};

// Moving right half a unit a frame: the strip runs back from the object to
// where it was four frames ago, brighter and wider near the object.
TEST_F(TrailRendererTest, TheStripNarrowsAndFadesBehindTheObject) {
  // The points land on pixels 20, 30, 40, 50 and 60, so the last two checks look 5 pixels beyond
  // either end.
  for (float x : {-1.5f, -1.0f, -0.5f, 0.0f, 0.5f}) StepTo(x);
  ASSERT_EQ(trail->PointCount(), 5);
  const float nearHead = Pixel(58, 100).g, middle = Pixel(40, 100).g, nearTail = Pixel(23, 100).g;
  EXPECT_GT(nearHead, 0.6f);
  EXPECT_GT(nearHead, middle);
  EXPECT_GT(middle, nearTail);
  EXPECT_GT(Pixel(56, 106).g, 0.1f) << "wide at the object";
  EXPECT_TRUE(ColorNear(Pixel(26, 106), Color::Black())) << "narrow at the tail";
  EXPECT_TRUE(ColorNear(Pixel(15, 100), Color::Black())) << "nothing behind the oldest point";
  EXPECT_TRUE(ColorNear(Pixel(65, 100), Color::Black())) << "nothing ahead of the object";
}

struct RestartCase {
  const char* name;
  void (*act)(TrailRenderer&);
  int pointsAfterNextFrame;
};

TEST_F(TrailRendererTest, ItStartsAfreshWhenEnabledAgainOrWhenTheObjectJumps) {
  const RestartCase cases[] = {
      {"moving on", [](TrailRenderer&) {}, 5},
      {"enabled again",
       [](TrailRenderer& t) {
         // No frame runs between the two calls, so the restart cannot depend on a frame that sees
         // the object inactive.
         t.GameObject().SetActive(false);
         t.GameObject().SetActive(true);
       },
       1},
      {"a jump of two units", [](TrailRenderer& t) { t.Transform().SetPosition({3.0f, 2.0f, 0.0f}); }, 1},
  };
  // All cases share one trail, so each begins with whatever the one before left.
  for (const RestartCase& c : cases) {
    for (float x : {-1.5f, -1.0f, -0.5f, 0.0f, 0.5f, 0.6f}) StepTo(x);
    c.act(*trail);
    host.Frames(1);
    EXPECT_EQ(trail->PointCount(), c.pointsAfterNextFrame) << c.name;
  }
  host.Frames(1);
  // The object went from pixel (62, 100) to (110, 140), off the right edge; (86, 120) is halfway,
  // where a joined strip would show.
  EXPECT_TRUE(ColorNear(Pixel(86, 120), Color::Black())) << "no streak back to where it was before the jump";
}

}  // namespace
