/*
 * Stores a component's enabled flag, turns changes of it into Lifecycle calls, and passes routines
 * on to the runtime's scheduler. GameObject::AttachComponent must have set the object before
 * Transform or StartRoutine is used. SetEnabled records what is wanted in _enabled; _enabledState,
 * written by Lifecycle, tells whether the enable has really happened.
 */
#include "Engine/Scene/Component.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/Lifecycle.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {

namespace detail {
const LifeToken& LifeOf(const Component& component) { return component._life; }
const LifeToken* LifeOfAny(const void*, const Component* asComponent) {
  return asComponent ? &LifeOf(*asComponent) : nullptr;
}
}  // namespace detail

Component::Component() : _life(std::make_shared<char>(0)) {}
Component::~Component() = default;

Engine::Transform& Component::Transform() const { return _object->Transform(); }

const std::string& Component::TypeName() const {
  static const std::string none;
  return _type ? _type->name : none;
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (!_object || !_object->IsLive()) return;
  if (enabled) {
    // On an inactive object storing the flag is enough: when the object is activated, Awaken reads
    // it and enables the component then.
    if (_destroyPending || !_object->ActiveInHierarchy()) return;
    Lifecycle::Awaken({this});
  } else {
    Lifecycle::Disable(*this);
  }
}

bool Component::IsActiveAndEnabled() const { return _enabledState; }

void Component::Describe(Fields&) {}

// In OnCreate a component is about to be enabled: a routine it starts there
// counts (Lifecycle::Awaken stops it if the component ends up not enabled).
bool Component::CanRunRoutines() const {
  return _enabledState || (_created && _enabled && !_destroyPending && _object->ActiveInHierarchy());
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!CanRunRoutines()) {
    Debug::LogWarning("Cannot start a routine on an inactive component", _object);
    return {};
  }
  return Runtime::Get()._routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  // Without a current runtime the call does nothing, whereas StartRoutine goes through Get.
  if (Runtime* runtime = Runtime::Current()) runtime->_routines.Stop(handle);
}

void Component::StopAllRoutines() {
  if (Runtime* runtime = Runtime::Current()) runtime->_routines.StopAll(*this);
}

}  // namespace Engine
