#pragma once
// A feedback effect whose visible or audible part is done by the module that
// can (audio, rendering, tweens): that module installs one handler per effect
// type, and Perform hands the effect's data to it. Without a handler the
// effect does nothing, so sequences play the same with or without those
// modules (headless runs without audio, tests).
//
//   CameraShakeFeedback::SetHandler([](const CameraShakeFeedback& f, bool unscaledTime) { ... });
#include <functional>
#include <utility>

#include "Engine/Feedback/FeedbackEffect.hpp"

namespace Engine {

template <typename Derived>
class HookedFeedback : public FeedbackEffect {
 public:
  using Handler = std::function<void(const Derived&, bool unscaledTime)>;

  // Replaces the handler of every effect of this type; empty removes it.
  static void SetHandler(Handler handler) { Slot() = std::move(handler); }
  static bool HasHandler() { return static_cast<bool>(Slot()); }

  void Perform(bool unscaledTime) final {
    if (const Handler& handler = Slot()) handler(static_cast<const Derived&>(*this), unscaledTime);
  }

 private:
  static Handler& Slot() {
    static Handler handler;
    return handler;
  }
};

}  // namespace Engine
