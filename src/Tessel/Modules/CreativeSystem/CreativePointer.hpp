#pragma once
// Makes the player's touches visible, for recording videos: a pointer image
// follows the primary pointer and fades in while it is pressed, and every
// press leaves a marker that grows and changes colour. A component on a UI
// overlay; nothing else talks to it. The markers are used in turn; after its
// animation a marker rests at its largest scale in fadeOutColor until reused.
#include <vector>

#include "Engine/Core/Color.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/UI/CanvasGroup.hpp"
#include "Engine/UI/UIImage.hpp"

namespace Tessel::Modules::CreativeSystem {

class CreativePointer : public Engine::Component {
 public:
  bool showOnlyWhenHold = true;
  float fadeSpeed = 20.0f;
  float moveSpeed = 20.0f;
  Engine::Ref<Engine::CanvasGroup> pointer;
  bool showClicks = true;
  std::vector<Engine::Ref<Engine::UIImage>> clicks;
  Engine::Color fadeOutColor = Engine::Color::White();
  float clickMaxScale = 5.0f;
  glm::vec2 axis{1.0f, 1.0f};    // factor on the pointer's screen position
  glm::vec2 offset{0.0f, 0.0f};  // added after the factor

  void Describe(Engine::Fields& fields) override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Fade(Engine::CanvasGroup& group) const;
  void Follow(Engine::GameObject& object) const;
  void ShowClick();

  std::size_t _clickIndex = 0;
};

}  // namespace Tessel::Modules::CreativeSystem
