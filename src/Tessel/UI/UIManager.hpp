#pragma once
// Marks the root of a scene's UI. It runs early (priority -20) so the UI root
// exists before ordinary components start; nothing else depends on it.
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Core/InstanceSlot.hpp"

namespace Tessel::UI {

class UIManager : public Engine::Component {
 public:
  // The UI root created last; empty once it is destroyed.
  static UIManager* Instance() { return Tessel::Core::InstanceSlot<UIManager>::Get(); }

  void OnCreate() override { Tessel::Core::InstanceSlot<UIManager>::Set(this); }

 private:
};

}  // namespace Tessel::UI
