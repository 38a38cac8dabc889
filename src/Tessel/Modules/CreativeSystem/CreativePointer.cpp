/*
 * Each update eases the pointer image towards the mouse and, on a press, starts the next click
 * marker. Fade and Follow both close a fixed share of the remaining distance per call, so they
 * slow down as they near the target. ShowClick walks the marker list in a ring and restarts the
 * marker it lands on, and OnDisable stops whatever marker tweens are still running.
 */
#include "Tessel/Modules/CreativeSystem/CreativePointer.hpp"

#include "Engine/Core/Mathf.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Tween/Tweens.hpp"
#include "Engine/UI/UILayout.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::Modules::CreativeSystem::CreativePointer,
                          "Tessel.Modules.CreativeSystem.CreativePointer", 0)

namespace Tessel::Modules::CreativeSystem {

namespace {
constexpr int kPrimary = 0;
constexpr float kGrowSeconds = 1.0f;
constexpr float kRecolourSeconds = 0.5f;
}  // namespace

void CreativePointer::Describe(Engine::Fields& fields) {
  fields.Field("showOnlyWhenHold", showOnlyWhenHold);
  fields.Field("fadeSpeed", fadeSpeed, Engine::Range::AtLeast(0));
  fields.Field("moveSpeed", moveSpeed, Engine::Range::AtLeast(0));
  fields.Field("pointer", pointer);
  fields.Field("showClicks", showClicks);
  fields.Field("clicks", clicks);
  fields.Field("fadeOutColor", fadeOutColor);
  fields.Field("clickMaxScale", clickMaxScale, Engine::Range::AtLeast(0));
  fields.Field("axis", axis);
  fields.Field("offset", offset);
}

void CreativePointer::OnUpdate() {
  if (Engine::CanvasGroup* group = pointer.Get()) {
    // With showOnlyWhenHold off, alpha is left at whatever value the group already has.
    if (showOnlyWhenHold) Fade(*group);
    Follow(group->GameObject());
  }
  if (showClicks && Engine::Input::GetMouseButtonDown(kPrimary)) ShowClick();
}

// The physics step, not the frame's time, sets both rates.
void CreativePointer::Fade(Engine::CanvasGroup& group) const {
  const float held = Engine::Input::GetMouseButton(kPrimary) ? 1.0f : 0.0f;
  // With a step of 0.02 s and fadeSpeed 20, t is 0.4, so a held pointer goes from alpha 0 to 0.4,
  // then 0.64. The clamp keeps a high speed from overshooting the target.
  const float t = Engine::Mathf::Clamp01(Engine::Time::FixedDeltaTime() * fadeSpeed);
  group.alpha += (held - group.alpha) * t;
}

void CreativePointer::Follow(Engine::GameObject& object) const {
  const glm::vec2 mouse = Engine::Input::MousePosition();
  const glm::vec2 target = mouse * axis + offset;
  const float t = Engine::Mathf::Clamp01(moveSpeed * Engine::Time::FixedDeltaTime());
  const glm::vec3 now = object.Transform().Position();
  const glm::vec2 next = glm::vec2(now) + (target - glm::vec2(now)) * t;
  if (Engine::RectTransform* rect = object.Rect()) rect->anchoredPosition = Engine::UILayout::AnchoredPositionAt(object, next);
  glm::vec3 local = object.Transform().LocalPosition();
  // Eases the local z towards 0 at the same rate. The position is read after the anchored position
  // is set, and x and y are written back as read.
  local.z -= local.z * t;
  object.Transform().SetLocalPosition(local);
}

void CreativePointer::ShowClick() {
  if (clicks.empty()) return;
  // The list is public and may have become shorter since the last press, so the index is checked
  // before use.
  if (_clickIndex >= clicks.size()) _clickIndex = 0;
  Engine::UIImage* marker = clicks[_clickIndex].Get();
  // Advances before the null test, so an empty slot costs one press without a marker and does not
  // block the ring.
  _clickIndex = (_clickIndex + 1) % clicks.size();
  if (!marker) return;
  Engine::GameObject& object = marker->GameObject();
  object.SetActive(true);
  // A marker reused before its last run ended would otherwise have old and new tweens writing the
  // same scale and colour. The object and the image are separate tween targets, so both are
  // cleared.
  Engine::Tweens::KillTweens(object);
  Engine::Tweens::KillTweens(*marker);
  if (Engine::RectTransform* rect = object.Rect())
    rect->anchoredPosition = Engine::UILayout::AnchoredPositionAt(object, Engine::Input::MousePosition());
  Engine::Tweens::Scale(object.Transform(), glm::vec3(clickMaxScale), kGrowSeconds).From(glm::vec3(0.0f)).SetUpdate(true);
  Engine::Tweens::To<Engine::Color>(
      *marker, [marker] { return marker->color; }, [marker](Engine::Color c) { marker->color = c; }, fadeOutColor,
      kRecolourSeconds)
      .From(Engine::Color::White())
      .SetUpdate(true);
}

// The colour tween's lambdas hold a bare marker pointer, so the tweens are not left running once
// this component is off. A marker stopped midway stays at the scale and colour it had reached.
void CreativePointer::OnDisable() {
  for (const Engine::Ref<Engine::UIImage>& marker : clicks) {
    if (!marker) continue;
    Engine::Tweens::KillTweens(marker->GameObject());
    Engine::Tweens::KillTweens(*marker);
  }
}

}  // namespace Tessel::Modules::CreativeSystem
