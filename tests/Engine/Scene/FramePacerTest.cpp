// Windowed frames: the first runs at once, each later one a frame after the one before.
#include <gtest/gtest.h>

#include "Engine/Scene/FramePacer.hpp"

namespace {

using Engine::FramePacer;
using std::chrono::milliseconds;

TEST(FramePacer, TheFirstFrameStartsAtOnceWithTheLengthOfOneFrame) {
  FramePacer pacer;
  EXPECT_EQ(pacer.NextStart(60), FramePacer::Clock::time_point::min());
  EXPECT_FLOAT_EQ(pacer.Begin(FramePacer::Clock::now(), 60), 1.0f / 60.0f);
  FramePacer unlimited;
  EXPECT_GT(unlimited.Begin(FramePacer::Clock::now(), 0), 0.0f);
}

TEST(FramePacer, LaterFramesStartAFrameAfterTheLastAndLastTillTheNext) {
  FramePacer pacer;
  const FramePacer::Clock::time_point start{milliseconds(1000)};
  pacer.Begin(start, 50);
  EXPECT_EQ(pacer.NextStart(50), start + milliseconds(20));
  EXPECT_EQ(pacer.NextStart(0), FramePacer::Clock::time_point::min());  // no limit: at once
  EXPECT_FLOAT_EQ(pacer.Begin(start + milliseconds(35), 50), 0.035f);  // a slow frame is as long as it took
  EXPECT_EQ(pacer.NextStart(50), start + milliseconds(55));
}

}  // namespace
