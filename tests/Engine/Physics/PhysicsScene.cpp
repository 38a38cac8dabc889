/*
 * Balls and walls are assembled detached, then handed to the runtime, and the tests keep plain
 * pointers to them. As steps run, each recorder appends its callbacks in order of arrival, reading
 * the body's velocity at that moment.
 */
#include "PhysicsScene.hpp"

#include "Engine/Scene/GameObject.hpp"

namespace Engine::Testing {

int PhysicsRecorder::Count(const std::string& kind) const {
  int n = 0;
  for (const Call& call : calls) n += call.kind == kind;
  return n;
}

glm::vec2 PhysicsRecorder::MyVelocity() const {
  // The body may sit on a parent, as with a collider on a child object; a wall has none and
  // records zero.
  const auto* body = GameObject().GetComponentInParent<Rigidbody2D>();
  return body ? body->Velocity() : glm::vec2(0.0f);
}

void PhysicsRecorder::OnContact(const Contact2D& contact) {
  calls.push_back({"contact", contact.otherObject->Name(), MyVelocity(), contact});
}

void PhysicsRecorder::Record(const std::string& kind, Collider2D& other) {
  // Trigger calls carry an empty contact, so only kind, other and velocity mean anything here.
  calls.push_back({kind, other.GameObject().Name(), MyVelocity(), {}});
}

PhysicsScene::PhysicsScene() : world(*host.runtime().System<PhysicsWorld>()) {
  world.SetGravity({0.0f, 0.0f});
  bouncy.friction = 0.0f;
  bouncy.bounciness = 1.0f;
}

GameObject* PhysicsScene::Add(std::unique_ptr<GameObject> object) {
  return host.runtime().Adopt(std::move(object));
}

GameObject* PhysicsScene::Ball(glm::vec2 at, glm::vec2 velocity, int layer) {
  auto ball = std::make_unique<GameObject>("Ball");
  ball->SetLayer(layer);
  ball->Transform().SetPosition({at, 0.0f});
  ball->AddComponent<Rigidbody2D>();
  auto* collider = ball->AddComponent<CircleCollider2D>();
  collider->radius = 0.25f;
  // Points at the scene's own material, so a test that changes bouncy does so before making the
  // ball.
  collider->material = &bouncy;
  ball->AddComponent<PhysicsRecorder>();
  GameObject* live = Add(std::move(ball));
  // Velocity goes to the live body, after Add.
  live->GetComponent<Rigidbody2D>()->SetVelocity(velocity);
  return live;
}

GameObject* PhysicsScene::Wall(glm::vec2 at, glm::vec2 size, int layer) {
  auto wall = std::make_unique<GameObject>("Wall");
  wall->SetLayer(layer);
  wall->Transform().SetPosition({at, 0.0f});
  auto* collider = wall->AddComponent<BoxCollider2D>();
  collider->size = size;
  collider->material = &bouncy;
  wall->AddComponent<PhysicsRecorder>();
  return Add(std::move(wall));
}

}  // namespace Engine::Testing
