// Collider shapes, offsets, scale and materials, and what the body settings do.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Physics/EdgeCollider2D.hpp"
#include "Engine/Physics/PolygonCollider2D.hpp"
#include "PhysicsScene.hpp"

namespace {

using Engine::GameObject;
using Engine::Rigidbody2D;
using Engine::Testing::PhysicsRecorder;
using Engine::Testing::PhysicsScene;

// A wall without a rigid body whose face towards -x is at x = 0, built in one way or another.
struct ShapeCase {
  // Becomes the last part of the test's name, so it has to be unique and may hold only letters,
  // digits and underscores.
  const char* name;
  // Runs on an object that is not in the scene yet, so position, scale and shape are complete when
  // the collider goes live.
  std::function<void(GameObject&, Engine::PhysicsMaterial2D*)> build;
};

// Adds a collider with its material and returns it by its own type, so the caller can fill in the
// fields of that shape. The object must not be live yet, since a later change needs a Rebuild, as
// the tests below do.
template <typename T>
T* Shape(GameObject& object, Engine::PhysicsMaterial2D* material) {
  T* collider = object.AddComponent<T>();
  collider->material = material;
  return collider;
}

const ShapeCase kShapes[] = {
    {"Box",
     [](GameObject& o, auto* m) {
       // The centre at 0.25 less half the width of 0.5 puts the face at 0.
       o.Transform().SetPosition({0.25f, 0.0f, 0.0f});
       Shape<Engine::BoxCollider2D>(o, m)->size = {0.5f, 4.0f};
     }},
    {"LongBoxHitWhereTwoPiecesMeet",  // 40 long: ten pieces, two of which meet at y = 0
     [](GameObject& o, auto* m) {
       o.Transform().SetPosition({0.25f, 0.0f, 0.0f});
       // The ball flies along y = 0 and touches both pieces there, but must still hear a single
       // contact.
       Shape<Engine::BoxCollider2D>(o, m)->size = {0.5f, 40.0f};
     }},
    {"BoxWithOffset",
     [](GameObject& o, auto* m) {
       o.Transform().SetPosition({-1.0f, 0.0f, 0.0f});
       auto* box = Shape<Engine::BoxCollider2D>(o, m);
       box->size = {0.5f, 4.0f};
       // -1 + 1.25 - 0.25 = 0, so the face is in place only if the offset is applied.
       box->offset = {1.25f, 0.0f};
     }},
    {"ScaledBox",
     [](GameObject& o, auto* m) {
       o.Transform().SetPosition({0.25f, 0.0f, 0.0f});
       o.Transform().SetLocalScale({2.0f, 2.0f, 1.0f});
       // The scale of 2 makes this 0.5 x 4, the same wall as the plain box. Without it the face
       // would be at 0.125.
       Shape<Engine::BoxCollider2D>(o, m)->size = {0.25f, 2.0f};
     }},
    {"Polygon",
     [](GameObject& o, auto* m) {
       Shape<Engine::PolygonCollider2D>(o, m)->points = {{0.0f, -2.0f}, {1.0f, 0.0f}, {0.0f, 2.0f}};
     }},
    {"Edge",
     [](GameObject& o, auto* m) {
       Shape<Engine::EdgeCollider2D>(o, m)->points = {{0.0f, -2.0f}, {0.0f, 2.0f}};
     }},
    {"CircleWithOffset",
     [](GameObject& o, auto* m) {
       o.Transform().SetPosition({-3.0f, 0.0f, 0.0f});
       auto* circle = Shape<Engine::CircleCollider2D>(o, m);
       circle->radius = 0.5f;
       // -3 + 3.5 - 0.5 = 0 is the leftmost point of the circle, at the height of the ball's path.
       circle->offset = {3.5f, 0.0f};
     }},
};

class ColliderShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ColliderShapeTest, BallBouncesOffTheFaceWhereTheShapeIs) {
  PhysicsScene scene;
  auto wall = std::make_unique<GameObject>("Wall");
  GetParam().build(*wall, &scene.bouncy);
  scene.Add(std::move(wall));
  // The ball has 2 units less its radius to cover at 5 units per second, so the 40 steps, two
  // thirds of a second, leave time for the hit and part of the way back.
  GameObject* ball = scene.Ball({-2.0f, 0.0f}, {5.0f, 0.0f});
  scene.Steps(40);

  const auto& calls = ball->GetComponent<PhysicsRecorder>()->calls;
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_GE(calls[0].contact.pointCount, 1);
  EXPECT_NEAR(calls[0].contact.points[0].x, 0.0f, 0.05f);
  // The recorder reads the velocity when the contact is reported, and by then the bounce has
  // already turned it round.
  EXPECT_NEAR(calls[0].velocity.x, -5.0f, 0.05f);
  EXPECT_LT(ball->Transform().Position().x, -0.25f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ColliderShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColliderTest, DegenerateShapesAreRefusedWithAWarning) {
  PhysicsScene scene;
  auto object = std::make_unique<GameObject>("Odd");
  object->AddComponent<Engine::CircleCollider2D>()->radius = 0.0f;
  object->AddComponent<Engine::PolygonCollider2D>()->points = {{0, 0}, {1, 1}, {2, 2}};  // on one line
  // Nine points are one over the limit. They all coincide as well, but the warning expected is the
  // one about the count.
  object->AddComponent<Engine::PolygonCollider2D>()->points = std::vector<glm::vec2>(9, glm::vec2(0.0f));
  object->AddComponent<Engine::EdgeCollider2D>()->points = {{0.0f, 0.0f}, {0.001f, 0.0f}};
  // The shapes are built as the object joins the scene, so all four warnings are in the log after
  // this call.
  GameObject* odd = scene.Add(std::move(object));
  for (const char* why : {"circle radius too small", "polygon without area", "a polygon has at most 8 points",
                          "edge shorter than 0.005"})
    EXPECT_TRUE(scene.host.log().Contains(Engine::LogLevel::Warning, std::string("Odd: ") + why)) << why;
  // A refused collider stays on its object as a component but takes no part in the simulation.
  for (const auto* collider : odd->GetComponents<Engine::Collider2D>()) EXPECT_FALSE(collider->IsSimulated());
}

// The expected speed is the impact speed times the bounciness, turned round: 0.5 gives 0.5 * 5 =
// 2.5 towards -x.
struct MaterialCase {
  float bounciness;
  float speedAfter;  // along x, after hitting the wall at 5 units per second
};

class BouncinessTest : public ::testing::TestWithParam<MaterialCase> {};

TEST_P(BouncinessTest, BouncinessDecidesHowMuchOfTheSpeedComesBack) {
  PhysicsScene scene;
  Engine::PhysicsMaterial2D material;
  material.friction = 0.0f;
  material.bounciness = GetParam().bounciness;
  GameObject* wall = scene.Wall({2.0f, 0.0f}, {0.5f, 4.0f});
  GameObject* ball = scene.Ball({0.0f, 0.0f}, {5.0f, 0.0f});
  // Both sides get the same material, so the result does not hang on how two different values
  // would be mixed. The objects are already live, so Rebuild is needed to bring the material into
  // their shapes.
  for (GameObject* object : {wall, ball}) {
    auto* collider = object->GetComponent<Engine::Collider2D>();
    collider->material = &material;
    collider->Rebuild();
  }
  scene.Steps(40);
  EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->Velocity().x, GetParam().speedAfter, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Materials, BouncinessTest,
                         ::testing::Values(MaterialCase{0.0f, 0.0f}, MaterialCase{0.5f, -2.5f},
                                           MaterialCase{1.0f, -5.0f}));

TEST(ColliderTest, FrictionSlowsABoxSlidingOnTheFloor) {
  for (float friction : {0.0f, 0.5f}) {
    SCOPED_TRACE(friction);
    PhysicsScene scene;
    scene.world.SetGravity({0.0f, -10.0f});
    Engine::PhysicsMaterial2D material;
    material.friction = friction;
    // A centre at -0.5 and a height of 1 put the floor's top at y = 0, where the crate of height
    // 0.5 rests with its centre at 0.25.
    GameObject* floor = scene.Wall({0.0f, -0.5f}, {40.0f, 1.0f});
    floor->GetComponent<Engine::Collider2D>()->material = &material;
    floor->GetComponent<Engine::Collider2D>()->Rebuild();
    auto crate = std::make_unique<GameObject>("Crate");
    crate->Transform().SetPosition({0.0f, 0.25f, 0.0f});
    // Keeps friction at the crate's base from tipping it, so all of the braking shows in the
    // sliding speed.
    crate->AddComponent<Rigidbody2D>()->freezeRotation = true;
    Shape<Engine::BoxCollider2D>(*crate, &material)->size = {0.5f, 0.5f};
    auto* body = scene.Add(std::move(crate))->GetComponent<Rigidbody2D>();
    body->SetVelocity({3.0f, 0.0f});
    // Half a second is short enough that the crate is still sliding: at friction 0.5 it slows from
    // 3 to 0.5 and would stop only after 0.6 s.
    scene.Steps(30);
    // Friction brakes at friction * g: 5 units per second each second.
    EXPECT_NEAR(body->Velocity().x, 3.0f - 10.0f * friction * 0.5f, 0.1f);
  }
}

TEST(ColliderTest, GravityScaleAndBodyTypeDecideHowABodyFalls) {
  struct Case {
    Engine::RigidbodyType2D type;
    float gravityScale;
    float fallSpeed;  // after half a second at g = 10
  };
  // A dynamic body reaches g * scale * time, so a scale of 2 gives 10 * 2 * 0.5 = 10. Kinematic
  // and static bodies ignore gravity even at a scale of 1.
  const Case cases[] = {{Engine::RigidbodyType2D::Dynamic, 1.0f, 5.0f},
                        {Engine::RigidbodyType2D::Dynamic, 2.0f, 10.0f},
                        {Engine::RigidbodyType2D::Dynamic, 0.0f, 0.0f},
                        {Engine::RigidbodyType2D::Kinematic, 1.0f, 0.0f},
                        {Engine::RigidbodyType2D::Static, 1.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << Engine::ToString(c.type) << " x" << c.gravityScale);
    PhysicsScene scene;
    scene.world.SetGravity({0.0f, -10.0f});
    auto object = std::make_unique<GameObject>("Body");
    // The pointer stays valid after the object is handed to the scene, as moving the unique_ptr
    // does not move the object itself.
    auto* body = object->AddComponent<Rigidbody2D>();
    body->bodyType = c.type;
    body->gravityScale = c.gravityScale;
    object->AddComponent<Engine::CircleCollider2D>();
    GameObject* live = scene.Add(std::move(object));
    scene.Steps(30);
    EXPECT_NEAR(-body->Velocity().y, c.fallSpeed, 0.01f);
    if (c.fallSpeed == 0.0f) {
      // Compared exactly, because a body that gravity does not act on must not have drifted at
      // all.
      EXPECT_EQ(live->Transform().Position(), glm::vec3(0.0f));
    }
  }
}

}  // namespace
