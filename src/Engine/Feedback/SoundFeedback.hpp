#pragma once
// Plays a sound once, by name.
#include <string>

#include "Engine/Feedback/HookedFeedback.hpp"

namespace Engine {

class SoundFeedback : public HookedFeedback<SoundFeedback> {
 public:
  std::string soundName;
  float volume = 1.0f;
  float pitch = 1.0f;

  void Describe(Fields& fields) override;
};

}  // namespace Engine
