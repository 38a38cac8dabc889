/*
 * Checks an orthographic camera by its arithmetic and by rendered pixels. The fixture's screen is
 * 100 by 200 pixels with the origin at the lower left, and its height shows ten units, so one unit
 * is 20 pixels and the screen's middle is (50, 100). The conversion tests turn screen points into
 * points on the plane z = 0 and back without drawing. The image tests set up the scene first, then
 * run a frame, and only then read pixels.
 */
#include "Engine/Render/Camera.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Engine/Input/Screen.hpp"
#include "Engine/Scene/Transform.hpp"
#include "RenderScene.hpp"

namespace {

using namespace Engine;
using Engine::Testing::ColorNear;

// The empty subclass gives these tests a suite name of their own, since TEST_F takes it from the
// class.
class CameraTest : public Engine::Testing::RenderScene {};

// The limit applies to the distance between the two points, so errors on the three axes count
// together.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_LT(glm::length(actual - expected), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

// The scale comes from the height alone: 400 pixels over ten units give 40, whatever the width.
TEST_F(CameraTest, ScreenFollowsTheTargetAndSetsPixelsPerUnit) {
  EXPECT_EQ(Screen::Size(), glm::vec2(Width, Height));
  EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), PixelsPerUnit);
  renderer().Resize(300, 400);
  EXPECT_EQ(Screen::Size(), glm::vec2(300, 400));
  EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 40.0f);  // the height always shows ten units
}

struct PlaneCase {
  const char* name;
  glm::vec3 cameraPosition;
  glm::vec3 cameraEuler;
  glm::vec2 screen;
  glm::vec3 world;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlaneCase.
void PrintTo(const PlaneCase& c, std::ostream* out) { *out << c.name; }

class PlaneHit : public CameraTest, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(PlaneHit, TheRayThroughAScreenPointMeetsThePlane) {
  const PlaneCase& c = GetParam();
  camera->Transform().SetPosition(c.cameraPosition);
  camera->Transform().SetEulerAngles(c.cameraEuler);
  ExpectNear(camera->GetWorldPositionOnPlane(c.screen), c.world);
}

// Without rotation a hit is the camera's position plus the offset from the middle over 20: (90,
// 160) gives (40 / 20, 60 / 20) = (2, 3). A roll of 90 degrees turns the 20 pixels to the right
// into one unit up. Tilted down by 45 degrees from five units away, the ray falls five units
// before it reaches z = 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaneHit,
    ::testing::Values(PlaneCase{"Centre", {0, 0, -10}, {0, 0, 0}, {50, 100}, {0, 0, 0}},
                      PlaneCase{"LowerLeftCorner", {0, 0, -10}, {0, 0, 0}, {0, 0}, {-2.5f, -5, 0}},
                      PlaneCase{"TwentyPixelsAUnit", {0, 0, -10}, {0, 0, 0}, {90, 160}, {2, 3, 0}},
                      PlaneCase{"MovedCamera", {3, 1, -10}, {0, 0, 0}, {70, 100}, {4, 1, 0}},
                      PlaneCase{"RolledScreenRightIsWorldUp", {0, 0, -10}, {0, 0, 90}, {70, 100}, {0, 1, 0}},
                      PlaneCase{"TiltedDown", {0, 0, -5}, {45, 0, 0}, {50, 100}, {0, -5, 0}}),
    Engine::Testing::CaseName());

// Here the point lands at x = 50 + (0.5 - 1.5) * 20 = 30 and y = 100 + (1.25 + 2) * 20 = 165.
TEST_F(CameraTest, WorldToScreenPointIsTheInverseOfThePlaneHit) {
  camera->Transform().SetPosition({1.5f, -2.0f, -10.0f});
  const glm::vec3 screen = camera->WorldToScreenPoint({0.5f, 1.25f, 0.0f});
  EXPECT_FLOAT_EQ(screen.z, 10.0f);  // the distance in front of the camera
  ExpectNear(camera->GetWorldPositionOnPlane({screen.x, screen.y}), {0.5f, 1.25f, 0.0f});
}

// A ray parallel to the plane has no single hit, and the distance to it would be a division by
// zero, so the origin is the defined fallback.
TEST_F(CameraTest, APlaneAlongTheViewGivesTheRayOrigin) {
  camera->Transform().SetEulerAngles({90.0f, 0.0f, 0.0f});  // looking along the plane z = 0
  const Ray ray = camera->ScreenPointToRay({50, 100});
  ExpectNear(camera->GetWorldPositionOnPlane({50, 100}), ray.origin);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndSkipsDisabledOnes) {
  Camera* other = host.Create("Other")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), other);
  other->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, TheCameraPositionMovesTheImage) {
  Sprite("Red", Color::Red(), {0.0f, 0.0f});
  camera->Transform().SetPosition({1.0f, 0.0f, -10.0f});  // the sprite moves 20 pixels left
  host.Frames(1);
  // The sprite spans columns 40 to 60 at first and 20 to 40 after the move, so column 45 would
  // still be red had the image stayed put.
  EXPECT_TRUE(Engine::Testing::ColorNear(Pixel(32, 100), Color::Red()));
  EXPECT_TRUE(Engine::Testing::ColorNear(Pixel(45, 100), Color::Black()));
}

}  // namespace

namespace {

// The background runs from the camera's colour in the top row to its bottom
// colour in the last; a transparent bottom colour leaves it plain.
TEST_F(CameraTest, ABottomColourMakesTheBackgroundAVerticalGradient) {
  camera->backgroundColor = Color::Red();
  camera->backgroundBottomColor = Color::Blue();
  host.Frames(1);
  EXPECT_TRUE(ColorNear(Pixel(50, Height - 1), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(50, 0), Color::Blue()));
  // Row 100 lies half a row off the exact middle of rows 0 to 199, hence the wider tolerance.
  EXPECT_TRUE(ColorNear(Pixel(5, Height / 2), Color::Lerp(Color::Red(), Color::Blue(), 0.5f), 4.0f / 255.0f));
  EXPECT_TRUE(ColorNear(Pixel(95, Height / 2), Pixel(5, Height / 2))) << "one colour across a row";
  camera->backgroundBottomColor = Color::Clear();
  host.Frames(1);
  EXPECT_TRUE(ColorNear(Pixel(50, 0), Color::Red()));
}

}  // namespace
