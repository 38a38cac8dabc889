#pragma once
// Base of every component. Owned by its GameObject; the runtime calls the hooks
// below at the moments their names say (see Runtime.hpp for the frame order).
// Override only the hooks you need.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "Engine/Scene/Ref.hpp"
#include "Engine/Scene/Routine.hpp"

namespace Engine {

class GameObject;
class Transform;
class Fields;
class Collider2D;
struct Contact2D;
class RenderTarget;

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Engine::GameObject& GameObject() const { return *_object; }
  Engine::Transform& Transform() const;

  // The designer's enabled flag. A disabled component gets no enable, start or frame hooks.
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return _destroyPending; }

  int ExecutionPriority() const { return _priority; }
  // The registered type name ("Engine.CircleCollider2D"), empty if unregistered.
  const std::string& TypeName() const;

  template <typename T>
  T* GetComponent() const;

  // Refused (with a warning) unless the component is enabled on an active
  // object, or being created on one (OnCreate may start routines).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Lists the designer fields (loading, copying and reference remapping all read this).
  virtual void Describe(Fields& fields);

  // Hooks, called by the runtime.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnPhysicsStep() {}
  virtual void OnContact(const Contact2D&) {}
  virtual void OnTriggerEnter(Collider2D&) {}
  virtual void OnTriggerStay(Collider2D&) {}
  virtual void OnTriggerExit(Collider2D&) {}
  virtual void OnAfterRender(RenderTarget&) {}
  virtual void OnFocusChanged(bool) {}
  virtual void OnQuit() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class ExecutionList;
  friend class RoutineScheduler;
  friend class Runtime;
  friend const LifeToken& detail::LifeOf(const Component&);

  bool CanRunRoutines() const;

  Engine::GameObject* _object = nullptr;
  LifeToken _life;
  const struct ComponentType* _type = nullptr;
  int _priority = 0;
  // Hierarchy order at first activation; breaks priority ties in every pass.
  unsigned long long _sequence = 0;
  bool _enabled = true;
  bool _created = false;       // OnCreate has run
  bool _enabledState = false;  // OnEnable ran without a matching OnDisable
  bool _started = false;
  bool _destroyPending = false;
  int _updateSlot = -1;  // place in the runtime's update list
  int _startSlot = -1;   // place in the runtime's start queue
  int _routineCount = 0;
};

}  // namespace Engine

#include "Engine/Scene/GameObject.hpp"

namespace Engine {
template <typename T>
T* Component::GetComponent() const {
  return _object->GetComponent<T>();
}
}  // namespace Engine
