// The collider that follows the pixels: balls bounce off what is left and fly
// through holes, the cells move with the object, a stamp rebuilds only the
// cells whose boxes it changed, and the cells meet balls and queries as one
// collider.
#include "Engine/Pixels/PixelCollider.hpp"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>

#include "../Physics/PhysicsScene.hpp"
#include "Engine/Physics/Physics2D.hpp"
#include "SpriteFixture.hpp"

namespace Engine {
namespace {

using Testing::MakeSprite;
using Testing::PhysicsRecorder;
using Testing::PhysicsScene;
using Testing::SpriteSetup;

constexpr int PictureLayer = 2;
constexpr std::uint32_t PictureMask = 1u << PictureLayer;

// A 2 x 2 unit picture at the origin: 100 x 100 pixels, cells of 25 pixels
// (half a unit) made of blocks of 5 (a tenth of a unit).
SpriteSetup Square2x2() {
  return {.pixels = {100, 100}, .pixelsPerUnit = 50, .layer = PictureLayer, .cellPixels = 25, .blockPixels = 5};
}

int ContactsWith(const GameObject& ball, const std::string& name) {
  int n = 0;
  for (const PhysicsRecorder::Call& call : ball.GetComponent<PhysicsRecorder>()->calls)
    n += call.kind == "contact" && call.other == name;
  return n;
}

TEST(PixelCollider, BallBouncesOffOpaquePixels) {
  PhysicsScene scene;
  MakeSprite(scene.host, Square2x2());
  GameObject* ball = scene.Ball({-3.0f, 0.3f}, {5.0f, 0.0f});
  scene.Steps(60);
  EXPECT_EQ(ContactsWith(*ball, "Picture"), 1);
  EXPECT_LT(ball->GetComponent<Rigidbody2D>()->Velocity().x, -4.9f);
  EXPECT_LT(ball->Transform().Position().x, -1.25f);
}

TEST(PixelCollider, BallFliesThroughAnErasedHole) {
  PhysicsScene scene;
  SpriteSetup setup = Square2x2();
  setup.cellPixels = 50;  // the ball below the channel meets one cell, not a seam between two
  DestructibleSprite& sprite = MakeSprite(scene.host, setup);
  // A channel across the whole picture, 0.8 units high, for a ball 0.5 across.
  sprite.Stamp(PaintMode::Cut, {0.0f, 0.3f}, {2.4f, 0.8f}, 0, StampShape::Square(8), Color::White());
  GameObject* ball = scene.Ball({-3.0f, 0.3f}, {5.0f, 0.0f});
  GameObject* blocked = scene.Ball({-3.0f, -0.5f}, {5.0f, 0.0f}, 1);
  scene.Steps(60);
  EXPECT_EQ(ContactsWith(*ball, "Picture"), 0);
  EXPECT_GT(ball->Transform().Position().x, 1.5f);
  EXPECT_EQ(ContactsWith(*blocked, "Picture"), 1);  // just below the channel the pixels are left
}

TEST(PixelCollider, CellsMoveScaleAndSwitchOffWithTheObject) {
  PhysicsScene scene;
  DestructibleSprite& sprite = MakeSprite(scene.host, Square2x2());
  sprite.Transform().SetPosition({0.0f, 3.0f, 0.0f});
  scene.Steps(1);
  EXPECT_EQ(Physics2D::OverlapCircleAll({0.2f, 3.9f}, 0.05f, PictureMask).size(), 1u);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0.2f, 0.1f}, 0.05f, PictureMask).empty());

  sprite.Transform().SetLocalScale({2.0f, 2.0f, 1.0f});  // now 4 x 4 units around (0, 3), cells of 1 unit
  scene.Steps(1);
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.8f, 4.8f}, 0.05f, PictureMask).size(), 1u);
  GameObject* ball = scene.Ball({-4.0f, 3.5f}, {5.0f, 0.0f});
  scene.Steps(30);
  EXPECT_EQ(ContactsWith(*ball, "Picture"), 1);
  EXPECT_LT(ball->Transform().Position().x, -2.2f);

  sprite.SetEnabled(false);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0.0f, 3.0f}, 3.0f, PictureMask).empty());
  sprite.SetEnabled(true);
  EXPECT_EQ(Physics2D::OverlapCircleAll({0.5f, 3.5f}, 0.05f, PictureMask).size(), 1u);
  sprite.GameObject().SetActive(false);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0.0f, 3.0f}, 3.0f, PictureMask).empty());
  sprite.GameObject().SetActive(true);
  EXPECT_EQ(Physics2D::OverlapCircleAll({0.5f, 3.5f}, 0.05f, PictureMask).size(), 1u);
}

TEST(PixelCollider, StampRebuildsOnlyTheCellsWhoseBoxesItChanged) {
  PhysicsScene scene;
  DestructibleSprite& sprite = MakeSprite(scene.host, Square2x2());
  const PixelCollider& collider = sprite.Collider();
  ASSERT_EQ(collider.CellsX(), 4);
  ASSERT_EQ(collider.CellsY(), 4);
  const long long built = collider.CellBuilds();
  EXPECT_EQ(built, 16);

  // A hole inside cell (1, 1) (pixels 25..49): pixels 30..44 in x and y, around world (-0.25, 0.25).
  sprite.Stamp(PaintMode::Cut, {-0.25f, 0.25f}, {0.3f, 0.3f}, 0, StampShape::Square(15), Color::White());
  sprite.UpdateCollider();
  EXPECT_EQ(collider.CellBuilds(), built + 1);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({-0.25f, 0.25f}, 0.05f, PictureMask).empty());
  EXPECT_EQ(Physics2D::OverlapCircleAll({-0.44f, 0.25f}, 0.03f, PictureMask).size(), 1u);

  // Alpha lowered but still opaque: pixels change, boxes do not.
  sprite.Stamp(PaintMode::Cut, {0.5f, -0.5f}, {0.6f, 0.6f}, 0, StampShape::Square(30), Color(1, 1, 1, 0.25f));
  sprite.UpdateCollider();
  EXPECT_EQ(collider.CellBuilds(), built + 1);

  // Cell (3, 3) erased whole: it has no body left.
  sprite.Stamp(PaintMode::Cut, {0.75f, -0.75f}, {0.5f, 0.5f}, 0, StampShape::Square(25), Color::White());
  sprite.UpdateCollider();
  EXPECT_EQ(collider.CellBuilds(), built + 2);
  EXPECT_FALSE(collider.Cell(3, 3)->IsActiveAndEnabled());
  EXPECT_TRUE(collider.Cell(2, 3)->IsActiveAndEnabled());
}

TEST(PixelCollider, BallMeetsThePictureOnceOnASeamAndAgainWhenItComesBack) {
  PhysicsScene scene;
  DestructibleSprite& sprite = MakeSprite(scene.host, Square2x2());
  scene.Wall({0.0f, 3.5f}, {4.0f, 0.5f});  // a ceiling that sends the ball back
  // Straight down onto the top edge where cells (1, 0) and (2, 0) meet.
  GameObject* ball = scene.Ball({0.0f, 2.0f}, {0.0f, -5.0f});
  const auto& calls = ball->GetComponent<PhysicsRecorder>()->calls;
  scene.Steps(20);
  ASSERT_EQ(ContactsWith(*ball, "Picture"), 1);
  const Contact2D& hit = calls[0].contact;
  EXPECT_NE(dynamic_cast<const PixelCellCollider2D*>(hit.otherCollider), nullptr);
  EXPECT_EQ(hit.otherCollider->Group(), sprite.Collider().Group());
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(hit.relativeVelocity.y, -5.0f, 0.05f);
  EXPECT_GT(calls[0].velocity.y, 4.9f);

  scene.Steps(40);  // up to the ceiling and back down
  EXPECT_EQ(ContactsWith(*ball, "Wall"), 1);
  EXPECT_EQ(ContactsWith(*ball, "Picture"), 2);
}

TEST(PixelCollider, CellRebuiltUnderARestingBallMakesNoNewContact) {
  PhysicsScene scene;
  scene.world.SetGravity({0.0f, -10.0f});
  DestructibleSprite& sprite = MakeSprite(scene.host, Square2x2());
  // At rest on the top of cell (0, 0), which spans x -1 to -0.5 and y 1 down to 0.5.
  GameObject* ball = scene.Ball({-0.8f, 1.25f}, {0.0f, 0.0f});
  auto* collider = ball->GetComponent<CircleCollider2D>();
  collider->material = nullptr;  // no bounce
  collider->Rebuild();
  const auto* body = ball->GetComponent<Rigidbody2D>();
  scene.Steps(10);
  ASSERT_EQ(ContactsWith(*ball, "Picture"), 1);

  // Small holes low in the cell, away from the ball: the cell is rebuilt, once
  // with the ball awake and once with it asleep.
  const long long built = sprite.Collider().CellBuilds();
  sprite.Stamp(PaintMode::Cut, {-0.65f, 0.65f}, {0.1f, 0.1f}, 0, StampShape::Square(5), Color::White());
  scene.Steps(2);
  scene.Steps(60);
  ASSERT_FALSE(body->IsAwake());
  sprite.Stamp(PaintMode::Cut, {-0.95f, 0.55f}, {0.1f, 0.1f}, 0, StampShape::Square(5), Color::White());
  scene.Steps(2);
  EXPECT_EQ(sprite.Collider().CellBuilds(), built + 2);
  EXPECT_EQ(ContactsWith(*ball, "Picture"), 1);
  EXPECT_NEAR(ball->Transform().Position().y, 1.25f, 0.02f);

  // The pixels under the ball erased down to y = 0.7: it falls and lands anew.
  sprite.Stamp(PaintMode::Cut, {-0.75f, 0.85f}, {0.7f, 0.3f}, 0, StampShape::Square(8), Color::White());
  scene.Steps(40);
  EXPECT_NEAR(ball->Transform().Position().y, 0.95f, 0.02f);
  EXPECT_EQ(ContactsWith(*ball, "Picture"), 2);
}

TEST(PixelCollider, QueriesReportThePictureOnce) {
  PhysicsScene scene;
  MakeSprite(scene.host, Square2x2());  // 16 cells, all within the circle
  for (int i = 0; i < 9; ++i) {
    const float turn = 6.2831853f * static_cast<float>(i) / 9.0f;
    scene.Wall(2.0f * glm::vec2(std::cos(turn), std::sin(turn)), {0.2f, 0.2f}, PictureLayer);
  }
  scene.Steps(1);

  const std::vector<Collider2D*> all = Physics2D::OverlapCircleAll({0.0f, 0.0f}, 2.5f, PictureMask);
  ASSERT_EQ(all.size(), 10u);
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](Collider2D* c) { return c->GameObject().Name() == "Picture"; }),
            1);
  std::array<Collider2D*, 7> results{};
  ASSERT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 2.5f, PictureMask, results), 7);
  EXPECT_TRUE(std::equal(results.begin(), results.end(), all.begin()));
  std::set<std::uint64_t> groups;
  for (Collider2D* c : results) groups.insert(c->Group().id);
  EXPECT_EQ(groups.size(), 7u);
}

// After random cuts and paints, a block's centre lies in one of its cell's
// boxes exactly when at least half of the block's pixels are opaque.
TEST(PixelCollider, BoxesCoverExactlyTheBlocksWithOpaquePixels) {
  PhysicsScene scene;
  SpriteSetup setup = Square2x2();
  setup.pixels = {98, 77};  // cells and blocks cut short at the right and bottom edges
  DestructibleSprite& sprite = MakeSprite(scene.host, setup);
  const StampShape disc = StampShape::Disc(12);
  std::mt19937 random(5);
  std::uniform_real_distribution<float> unit(0, 1);
  for (int n = 0; n < 60; ++n)
    sprite.Stamp(n % 5 ? PaintMode::Cut : PaintMode::Paint, {unit(random) * 2.4f - 1.2f, unit(random) * 2 - 1},
                 glm::vec2(0.1f + unit(random) * 0.5f), unit(random) * 360, disc, Color::White());
  sprite.UpdateCollider();

  const PixelPicture& picture = sprite.Picture();
  const PictureFrame frame = sprite.Frame();
  int solidBlocks = 0;
  for (int by = 0; by * 5 < picture.Height(); ++by)
    for (int bx = 0; bx * 5 < picture.Width(); ++bx) {
      int opaque = 0, pixels = 0;
      for (int y = by * 5; y < std::min(by * 5 + 5, picture.Height()); ++y)
        for (int x = bx * 5; x < std::min(bx * 5 + 5, picture.Width()); ++x) {
          opaque += picture.AlphaAt(x, y) >= 128;
          ++pixels;
        }
      const bool solid = 2 * opaque >= pixels;
      const glm::vec2 centre = frame.ToLocal(
          {(bx * 5 + std::min(bx * 5 + 5, picture.Width())) * 0.5f, (by * 5 + std::min(by * 5 + 5, picture.Height())) * 0.5f});
      const PixelCellCollider2D* cell = sprite.Collider().Cell(bx / 5, by / 5);
      bool covered = false;
      if (cell && cell->IsActiveAndEnabled())
        for (const LocalBox& box : cell->Boxes())
          covered |= glm::all(glm::greaterThan(centre, box.min)) && glm::all(glm::lessThan(centre, box.max));
      ASSERT_EQ(covered, solid) << "block " << bx << "," << by;
      solidBlocks += solid;
    }
  EXPECT_GT(solidBlocks, 50);
  EXPECT_LT(solidBlocks, 16 * 20);
}

// Block and cell sides far beyond the picture keep their arithmetic inside int:
// the whole picture is one block and the ball still meets it.
TEST(PixelCollider, HugeBlockAndCellSidesMakeOneBlock) {
  PhysicsScene scene;
  SpriteSetup setup = Square2x2();
  setup.blockPixels = 2147483647;
  setup.cellPixels = 2147483647;
  MakeSprite(scene.host, setup);
  GameObject* ball = scene.Ball({-3.0f, 0.3f}, {5.0f, 0.0f});
  scene.Steps(60);
  EXPECT_EQ(ContactsWith(*ball, "Picture"), 1);
}

}  // namespace
}  // namespace Engine
