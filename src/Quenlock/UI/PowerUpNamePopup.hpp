#pragma once
// The name of a power-up the paddle caught ("x3", "Gun"), shown for a moment
// where it was caught: its object (a UI rectangle with a UI group, the label
// below it) pops in there, rises a little and fades, on real time. A catch
// while the name of the last one still shows takes its place.
#include <string>

#include "Engine/Core/Event.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Quenlock/PowerUpSystem/PowerUpType.hpp"

namespace Engine {
class Label;
}  // namespace Engine

namespace Quenlock::UI {

class PowerUpNamePopup : public Engine::Component {
 public:
  std::string threeBallName = "x3";
  std::string shooterName = "Gun";
  std::string powerName = "Power";
  Engine::Ref<Engine::Label> label;
  float rise = 90.0f;      // canvas units the name rises
  float duration = 0.9f;   // seconds of real time from the catch until it is gone

  const std::string& NameOf(PowerUpSystem::PowerUpType type) const;

  void Describe(Engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(PowerUpSystem::PowerUpType type, glm::vec3 where);
};

}  // namespace Quenlock::UI
