#pragma once
// Takes note of the project settings (ProjectSettings::Current()) and of the
// ease they hand the tweens, and puts both back when it goes: a test may load
// or change the settings and the next test still starts from what it found.
// Make it before anything that reads or loads the settings (the first member
// of a fixture).
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Tween/Ease.hpp"

namespace Engine::Testing {

class ProjectSettingsGuard {
 public:
  ProjectSettingsGuard() : _settings(ProjectSettings::Current()), _ease(DefaultEase()) {}
  ~ProjectSettingsGuard() {
    ProjectSettings::Current() = _settings;
    SetDefaultEase(_ease);
  }
  ProjectSettingsGuard(const ProjectSettingsGuard&) = delete;
  ProjectSettingsGuard& operator=(const ProjectSettingsGuard&) = delete;

 private:
  ProjectSettings _settings;
  Ease _ease;
};

}  // namespace Engine::Testing
