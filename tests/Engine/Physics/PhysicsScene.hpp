#pragma once
// Small scenes for the physics tests: a headless runtime without gravity and
// helpers that make balls, walls and a recorder of every physics callback.
#include <string>
#include <vector>

#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Physics/BoxCollider2D.hpp"
#include "Engine/Physics/CircleCollider2D.hpp"
#include "Engine/Physics/Contact2D.hpp"
#include "Engine/Physics/PhysicsWorld.hpp"
#include "Engine/Physics/Rigidbody2D.hpp"
#include "ProjectSettingsGuard.hpp"
#include "TestHost.hpp"

namespace Engine::Testing {

// Records what reaches one object, with the velocity its body had at the time.
class PhysicsRecorder : public Component {
 public:
  struct Call {
    std::string kind;  // "contact", "enter", "stay", "exit"
    std::string other;
    glm::vec2 velocity;
    Contact2D contact;
  };
  std::vector<Call> calls;

  int Count(const std::string& kind) const;
  void OnContact(const Contact2D& contact) override;
  void OnTriggerEnter(Collider2D& other) override { Record("enter", other); }
  void OnTriggerStay(Collider2D& other) override { Record("stay", other); }
  void OnTriggerExit(Collider2D& other) override { Record("exit", other); }

 private:
  void Record(const std::string& kind, Collider2D& other);
  glm::vec2 MyVelocity() const;
};

class PhysicsScene {
 public:
  PhysicsScene();

  ProjectSettingsGuard settings;  // the tests change the layers' matrix
  TestHost host;
  PhysicsWorld& world;
  PhysicsMaterial2D bouncy;  // no friction, full bounce: what balls use

  // A dynamic ball of radius 0.25 and mass 1, with a recorder.
  GameObject* Ball(glm::vec2 at, glm::vec2 velocity, int layer = 0);
  // A box collider without a rigid body (it sits on a static body).
  GameObject* Wall(glm::vec2 at, glm::vec2 size, int layer = 0);
  // Adopts a tree built detached (fields set before its colliders are built).
  GameObject* Add(std::unique_ptr<GameObject> object);
  // Runs n frames; the frame time equals the physics step, so one step each.
  void Steps(int n) { host.Frames(n); }
};

}  // namespace Engine::Testing
