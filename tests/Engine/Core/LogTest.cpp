/*
 * Checks that log entries keep their text with its tags intact, and that a separate formatting
 * step turns colour tags into ANSI escapes or drops them.
 */
#include "Engine/Core/Log.hpp"

#include <gtest/gtest.h>

#include "TestHost.hpp"

namespace {

TEST(Log, LinesAreStoredVerbatimWithLevelAndContext) {
  Engine::Testing::TestHost host;
  Engine::GameObject* object = host.Create("Ball");
  host.log().Clear();  // the runtime's own start-up lines are not this test's business
  Engine::Debug::LogWarning("Action => <color=White>Pause</Color>", object);
  Engine::Debug::LogError("broken");
  const auto& entries = host.log().Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].message, "Action => <color=White>Pause</Color>");
  EXPECT_EQ(entries[0].level, Engine::LogLevel::Warning);
  EXPECT_EQ(entries[0].context, object);
  EXPECT_EQ(entries[0].contextName, "Ball");
  EXPECT_EQ(host.log().Count(Engine::LogLevel::Error), 1);
}

TEST(Log, ColourTagsBecomeAnsiOrDisappear) {
  struct Case {
    const char* text;
    const char* plain;
    const char* ansi;
  };
  // For #FF8000 the bytes become decimal numbers: FF = 255, 80 = 128, 00 = 0. An unknown colour
  // name yields no escape, not even the closing reset, while an unclosed tag still gets a reset at
  // the end so the colour can't run on.
  const Case cases[] = {
      {"State => <color=White>InGame</Color>", "State => InGame", "State => \x1b[37mInGame\x1b[0m"},
      {"<color=red>a</color> b", "a b", "\x1b[31ma\x1b[0m b"},
      {"<color=#FF8000>x</COLOR>", "x", "\x1b[38;2;255;128;0mx\x1b[0m"},
      {"<color=nosuch>x</color>", "x", "x"},
      {"unclosed <color=green>tail", "unclosed tail", "unclosed \x1b[32mtail\x1b[0m"},
      {"a < b and <b>bold</b>", "a < b and <b>bold</b>", "a < b and <b>bold</b>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Engine::FormatRichText(c.text, false), c.plain);
    EXPECT_EQ(Engine::FormatRichText(c.text, true), c.ansi);
  }
}

}  // namespace
