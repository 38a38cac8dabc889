#pragma once
// Reached when destroyedShare of a level's picture is gone: with the default,
// the share at which a picture wins its level, a whole picture erased.
#include "Quenlock/Core/PlayAchievement.hpp"

namespace Quenlock::Core {

class PictureAchievement : public PlayAchievement {
 public:
  void OnPictureDestroyed(float share) override {
    if (share >= destroyedShare) CompleteOnce();
  }
  void Describe(Engine::Fields& fields) override;

 protected:
  float destroyedShare = 0.95f;
};

}  // namespace Quenlock::Core
