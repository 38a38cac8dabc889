#include "Quenlock/Core/RewardRules.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Engine/Data/Fields.hpp"

ENGINE_REGISTER_ASSET(Quenlock::Core::RewardRules, "Quenlock.Core.RewardRules")

namespace Quenlock::Core {

namespace {

// The entry at index, or the last one past the end; 0 for an empty list.
int EntryOrLast(const std::vector<int>& list, int index) {
  if (list.empty()) return 0;
  return list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

void RewardRules::Describe(Engine::Fields& fields) {
  fields.Field("brickPoints", brickPoints, Engine::Range::AtLeast(0));
  fields.Field("picturePoints", picturePoints, Engine::Range::AtLeast(0));
  fields.Field("threeStarSeconds", threeStarSeconds, Engine::Range::AtLeast(0));
  fields.Field("twoStarSeconds", twoStarSeconds, Engine::Range::AtLeast(0));
  fields.Field("starSecondsByLevel", starSecondsByLevel, Engine::Range::AtLeast(0));
  fields.Field("coinsByStars", coinsByStars, Engine::Range::AtLeast(0));
  fields.Field("walletID", walletID, Engine::Names::IdOf("wallet"));
  fields.Field("gemsByStars", gemsByStars, Engine::Range::AtLeast(0));
  fields.Field("gemWalletID", gemWalletID, Engine::Names::IdOf("wallet"));
  // The three-star time is the shorter one: a slower win earns fewer stars.
  fields.Check("twoStarSeconds", threeStarSeconds <= twoStarSeconds, "expected twoStarSeconds at least threeStarSeconds");
  const bool pairsInOrder = std::all_of(starSecondsByLevel.begin(), starSecondsByLevel.end(),
                                        [](const glm::vec2& seconds) { return seconds.x <= seconds.y; });
  fields.Check("starSecondsByLevel", pairsInOrder, "expected each pair [three-star, two-star] in that order");
}

int RewardRules::BrickPoints(int maxHealth) const { return EntryOrLast(brickPoints, maxHealth - 1); }

int RewardRules::PicturePoints(float share) const {
  // Floored, so a share's points only ever grow with the share; the small
  // allowance keeps a whole share (1 - 0.7 as a float) from losing a point.
  const double points = double(std::clamp(share, 0.0f, 1.0f)) * picturePoints;
  return static_cast<int>(std::floor(points + 1e-4));
}

// By whole seconds, as the win menu's clock shows them: a win shown at 0:45
// meets "within 0:45".
glm::vec2 RewardRules::StarSeconds(int level) const {
  if (level >= 1 && level <= static_cast<int>(starSecondsByLevel.size()))
    return starSecondsByLevel[static_cast<std::size_t>(level - 1)];
  return {threeStarSeconds, twoStarSeconds};
}

int RewardRules::StarsFor(float seconds, int level) const {
  const glm::vec2 times = StarSeconds(level);
  const float shown = std::floor(std::max(0.0f, seconds));
  if (shown <= times.x) return 3;
  if (shown <= times.y) return 2;
  return 1;
}

int RewardRules::CoinsFor(int stars) const { return stars < 1 ? 0 : EntryOrLast(coinsByStars, stars - 1); }

int RewardRules::GemsFor(int stars) const { return stars < 1 ? 0 : EntryOrLast(gemsByStars, stars - 1); }

std::string RewardRules::Clock(float seconds) {
  const int whole = static_cast<int>(std::max(0.0f, seconds));
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
  return text;
}

std::string RewardRules::RuleText(int level) const {
  const glm::vec2 times = StarSeconds(level);
  return "3 stars within " + Clock(times.x) + ", 2 within " + Clock(times.y);
}

}  // namespace Quenlock::Core
