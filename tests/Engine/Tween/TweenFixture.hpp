#pragma once
// A fresh runtime per test, run in frames of 1/60 s, with the time scale and
// the project's default ease put back afterwards.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Time.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Tween/Ease.hpp"
#include "Engine/Tween/Tweens.hpp"
#include "TestHost.hpp"

namespace Engine::Testing {

class TweenFixture : public ::testing::Test {
 protected:
  ~TweenFixture() override {
    Time::SetTimeScale(1.0f);
    SetDefaultEase(_savedEase);
  }

  // Frames of the host's frame time that make up `seconds`.
  static int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }
  void RunFor(double seconds) { host.Frames(FramesIn(seconds)); }

  TestHost host;

 private:
  Ease _savedEase = DefaultEase();
};

}  // namespace Engine::Testing
