#pragma once
// The one place where a kit or game manager keeps its static Instance: set in
// Setup (kit modules) or when created (scene managers), and empty once the
// component is gone, so no caller ever reaches a destroyed one. Every
// manager's Instance() reads its slot, whatever layer it is in. A module that
// a lower folder calls through an interface (ICurrentLevel, ISounds, ...) fills
// that interface's slot beside its own, in the same place.
//
//   LevelsManager* LevelsManager::Instance() { return InstanceSlot<LevelsManager>::Get(); }
//   void LevelsManager::Setup(TesselManager&) { InstanceSlot<LevelsManager>::Set(this); ... }
#include "Engine/Scene/Ref.hpp"

namespace Tessel::Core {

template <typename T>
class InstanceSlot {
 public:
  static T* Get() { return Slot().Get(); }
  static void Set(T* instance) { Slot().Reset(instance); }

 private:
  static Engine::Ref<T>& Slot() {
    static Engine::Ref<T> instance;
    return instance;
  }
};

}  // namespace Tessel::Core
