#pragma once
// One effect of a feedback sequence (FeedbackPlayer): a component holding the
// effect's designer data and its delay. Perform does the effect now; whatever
// of it lasts (a punch, a shake) runs on real time when unscaledTime is set,
// as the player that plays it says.
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Engine {

class FeedbackEffect : public Component {
 public:
  float delay = 0.0f;  // seconds after Play; scaled or real time as the player says

  virtual void Perform(bool unscaledTime) = 0;
  void Describe(Fields& fields) override;

 protected:
  // The object an effect acts on: target when set, else the effect's own object.
  Engine::GameObject& TargetOr(const Ref<Engine::GameObject>& target) const;
};

}  // namespace Engine
