#pragma once
// A service that takes part in the frame (input, physics, tweens, rendering,
// scene loading). Systems register a factory once; every Runtime makes its own
// instances, in ascending order, and calls them at their stages of the frame.
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Runtime;

class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;
  virtual void BeginFrame() {}               // after the clock advanced, before start passes
  virtual void PhysicsStep(float /*dt*/) {}  // after every OnPhysicsStep of one fixed step
  virtual void AfterUpdate() {}              // after OnUpdate (tweens advance here)
  virtual void Render() {}                   // after routines resumed
  virtual void EndFrame() {}                 // after deferred destroys
  virtual void Shutdown() {}                 // before the runtime destroys its objects
};

struct SystemRegistration {
  int order;
  std::function<std::unique_ptr<RuntimeSystem>(Runtime&)> make;
};

// Returns true so it can initialise a static.
bool RegisterSystem(int order, std::function<std::unique_ptr<RuntimeSystem>(Runtime&)> make);
const std::vector<SystemRegistration>& RegisteredSystems();

}  // namespace Engine
