/*
 * Tests small engine helpers: the text form of floats, seeded random numbers, damped movement
 * towards a target and the filter in front of the URL opener. The random and damping tests run
 * many steps, check a bound at each step and then look at the end result. The URL test puts a
 * recorder in place of the application's opener, so the addresses let through can be counted.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Application.hpp"
#include "Engine/Core/DecimalText.hpp"
#include "Engine/Core/Mathf.hpp"
#include "Engine/Core/Random.hpp"
#include "TestHost.hpp"

namespace {

TEST(DecimalText, ShortestDecimalThatReadsBack) {
  EXPECT_EQ(Engine::DecimalText(0.42f), "0.42");
  EXPECT_EQ(Engine::DecimalText(1.0f), "1");
  EXPECT_EQ(Engine::DecimalText(-3.5f), "-3.5");
  EXPECT_EQ(Engine::DecimalText(0.05f), "0.05");
}

TEST(Random, RangesAndSeeds) {
  // A fixed seed gives the same draws in each run, so the limits on lowest and highest below can't
  // fail now and then by chance.
  Engine::Random::InitState(42);
  std::set<int> ints;
  // Each starts at the far end, so the draws have to pull it across to meet the checks after the
  // loop.
  float lowest = 1.0f, highest = 0.0f;
  for (int i = 0; i < 2000; ++i) {
    ints.insert(Engine::Random::Range(0, 3));
    const float f = Engine::Random::Range(2.0f, 4.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 4.0f);
    lowest = std::min(lowest, Engine::Random::Value());
    highest = std::max(highest, Engine::Random::Value());
  }
  EXPECT_EQ(ints, (std::set<int>{0, 1, 2})) << "the top of an int range is excluded";
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
  // With equal bounds no value lies below the excluded top, and the bound itself comes back.
  EXPECT_EQ(Engine::Random::Range(5, 5), 5);
  EXPECT_EQ(Engine::Random::Range(3.0f, 3.0f), 3.0f);

  Engine::Random::InitState(9);
  const float first = Engine::Random::Value();
  Engine::Random::InitState(9);
  EXPECT_EQ(Engine::Random::Value(), first);
}

TEST(SmoothDamp, ApproachesATargetWithoutEverPassingIt) {
  struct Case {
    float start, target, smoothTime, maxSpeed;
  };
  // The third case is held back by maxSpeed: 10 units at 2 per second take about 5 seconds, well
  // within the 2000 steps of 1/60 second (about 33). The last one has no smoothing time at all.
  const Case cases[] = {{0, 10, 0.3f, 1000}, {5, -3, 0.05f, 1000}, {0, 10, 1.0f, 2.0f}, {0, 1, 0.0f, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target);
    float value = c.start, velocity = 0;
    glm::vec2 v2(c.start), vel2(0);
    glm::vec3 v3(c.start), vel3(0);
    // The sign lets one comparison serve both ways: going from 5 to -3, a value of -2.9 gives 0.1
    // * -1 = -0.1 and passes, while -3.1 gives 0.1 and fails.
    const float direction = c.target > c.start ? 1.0f : -1.0f;
    for (int i = 0; i < 2000; ++i) {
      value = Engine::Mathf::SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, 1.0f / 60.0f);
      v2 = Engine::Mathf::SmoothDamp(v2, glm::vec2(c.target), vel2, c.smoothTime, c.maxSpeed, 1.0f / 60.0f);
      v3 = Engine::Mathf::SmoothDamp(v3, glm::vec3(c.target), vel3, c.smoothTime, c.maxSpeed, 1.0f / 60.0f);
      ASSERT_LE((value - c.target) * direction, 0.0f) << "passed the target at step " << i;
      ASSERT_LE((v2.x - c.target) * direction, 0.0f);
      ASSERT_LE((v3.z - c.target) * direction, 0.0f);
    }
    EXPECT_NEAR(value, c.target, 1e-3f);
    EXPECT_NEAR(v2.y, c.target, 1e-3f);
    EXPECT_NEAR(v3.x, c.target, 1e-3f);
  }
}

TEST(SmoothDamp, MaxSpeedLimitsTheStep) {
  float velocity = 0;
  float value = 0;
  for (int i = 0; i < 60; ++i) value = Engine::Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, 1.0f / 60.0f);
  EXPECT_LT(value, 2.5f);  // one second at no more than about 2 units per second
}

TEST(OpenURL, OnlyHttpAndHttpsAddressesReachTheOpener) {
  Engine::Testing::TestHost host;
  std::vector<std::string> opened;
  Engine::Application::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"HTTP://example.org", true},
      {"http://example.org/a?b=c&d=$(reboot)", true},  // one argument, no shell: opened as text
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.org/a b", false},
      {"https://example.org/\nrm", false},
      {"-https://example.org", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Emptied for each case, or the warning of an earlier refusal would still be found for an
    // address that opens.
    host.log().Clear();
    const std::size_t before = opened.size();
    EXPECT_EQ(Engine::Application::OpenURL(c.url), c.opens);
    EXPECT_EQ(opened.size(), before + (c.opens ? 1 : 0));
    if (c.opens) {
      EXPECT_EQ(opened.back(), c.url);
    }
    EXPECT_EQ(host.log().Contains(Engine::LogLevel::Warning, "Refused"), !c.opens);
  }
  // The recorder refers to the local vector, so it is taken out before that vector goes.
  Engine::Application::SetUrlOpener(nullptr);
}

}  // namespace
