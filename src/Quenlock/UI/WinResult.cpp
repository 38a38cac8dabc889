/*
 * Fills the win display from the reward tracker whenever it is enabled, and leaves it as it is
 * when there is no tracker. OnEnable hands the star count to ShowStars, which colours the images
 * and starts a delayed scale tween for the earned ones, then writes the time and the text from
 * NoteLine.
 */
#include "Quenlock/UI/WinResult.hpp"

#include <glm/vec3.hpp>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/Tween/Tweens.hpp"
#include "Engine/UI/Label.hpp"
#include "Engine/UI/UIImage.hpp"
#include "Quenlock/Core/RewardRules.hpp"
#include "Quenlock/Core/RewardTracker.hpp"

ENGINE_REGISTER_COMPONENT(Quenlock::UI::WinResult, "Quenlock.UI.WinResult", 0)

namespace Quenlock::UI {

namespace {
constexpr float kPopSeconds = 0.25f;
}

void WinResult::Describe(Engine::Fields& fields) {
  fields.Field("stars", stars);
  fields.Field("earnedColor", earnedColor);
  fields.Field("missingColor", missingColor);
  fields.Field("timeText", timeText);
  fields.Field("ruleText", ruleText);
  fields.Field("popDelay", popDelay, Engine::Range::AtLeast(0));
  fields.Field("popInterval", popInterval, Engine::Range::AtLeast(0));
}

void WinResult::OnEnable() {
  const Core::RewardTracker* tracker = Core::RewardTracker::Instance();
  if (!tracker) return;
  ShowStars(tracker->Stars());
  if (timeText) timeText->SetText("Time " + Core::RewardRules::Clock(tracker->PlaySeconds()));
  // NoteLine uses Rules() without a check when no gems were earned, so the check has to be made
  // here.
  if (ruleText && tracker->Rules()) ruleText->SetText(NoteLine(*tracker));
}

std::string WinResult::NoteLine(const Core::RewardTracker& tracker) {
  if (tracker.GemsEarned() > 0)
    return std::to_string(tracker.Stars()) + " stars: +" + std::to_string(tracker.GemsEarned()) + " gems";
  return tracker.Rules()->RuleText(tracker.Level());
}

void WinResult::ShowStars(int earned) {
  for (std::size_t i = 0; i < stars.size(); ++i) {
    Engine::UIImage* star = stars[i].Get();
    if (!star) continue;
    // With 2 stars earned, indexes 0 and 1 are lit and index 2 is not.
    const bool lit = static_cast<int>(i) < earned;
    star->color = lit ? earnedColor : missingColor;
    Engine::Transform& transform = star->GameObject().Transform();
    Engine::Tweens::KillTweens(transform);
    if (!lit) {
      // A pop from an earlier opening may have been stopped halfway, so an unlit star gets its
      // full size back here.
      transform.SetLocalScale(glm::vec3(1.0f));
      continue;
    }
    // With the default times the star at index 2 starts after 0.15 + 2 * 0.12 = 0.39 s. An empty
    // slot in the list still takes up its turn.
    Engine::Tweens::Scale(transform, glm::vec3(1.0f), kPopSeconds)
        .From(glm::vec3(0.0f))
        .SetDelay(popDelay + popInterval * static_cast<float>(i))
        .SetEase(Engine::Ease::OutBack)
        .SetUpdate(true);
  }
}

}  // namespace Quenlock::UI
