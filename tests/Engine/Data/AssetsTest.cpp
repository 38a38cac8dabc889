// Designer assets load once by name, live for the run and are shared.
#include <gtest/gtest.h>

#include "DataFixture.hpp"
#include "DataTestTypes.hpp"
#include "Engine/Data/Assets.hpp"
#include "Engine/Physics/PhysicsMaterial2D.hpp"

namespace {

using DataTest::Record;
using Engine::Assets;
using Engine::LogLevel;

class AssetsByName : public DataTest::DataFixture {};

TEST_F(AssetsByName, LoadOnceAndGiveTheSameAssetEveryTime) {
  Record* first = Assets::Load<Record>("Records/First");
  ASSERT_NE(first, nullptr) << ErrorList();
  EXPECT_EQ(first->Name(), "Records/First");
  EXPECT_EQ(first->title, "first");
  EXPECT_EQ(Assets::Load<Record>("Records/First"), first);
  // OnLoaded raises this counter, so 1 after two loads shows that the second load was answered
  // without reading the asset again.
  EXPECT_EQ(first->loads, 1);
}

TEST_F(AssetsByName, MayNameEachOtherAndTemplates) {
  Record* first = Assets::Load<Record>("Records/First");
  ASSERT_NE(first, nullptr) << ErrorList();
  ASSERT_TRUE(first->next);
  EXPECT_EQ(first->next->title, "second");
  // The two records form a loop. The way back must end at the very object the load began with, not
  // at a second copy of it.
  EXPECT_EQ(first->next->next.Get(), first);
  EXPECT_EQ(first->spawn.Name(), "Ball");
  EXPECT_NE(first->spawn.Instantiate(), nullptr);
}

TEST_F(AssetsByName, AreEmptyWhenMissingAndTheCallerDecidesWhatToSay) {
  EXPECT_EQ(Assets::Load<Record>("Nope"), nullptr);
  // A name that leads out of the data folder is treated like a missing one here: null, with no
  // error line.
  EXPECT_EQ(Assets::Load<Record>("../project"), nullptr);
  EXPECT_EQ(host.log().Count(LogLevel::Error), 0);
  EXPECT_TRUE(errors.empty()) << ErrorList();
}

TEST_F(AssetsByName, OfAnotherTypeAreEmptyWithAnError) {
  EXPECT_EQ(Assets::Load<Record>("Other"), nullptr);
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "The asset \"Other\" is not of the type asked for"));
  // The asset itself loaded well; it was the type asked for that did not fit. A lookup without a
  // type therefore still finds it.
  EXPECT_NE(Assets::Find("Other"), nullptr);
}

class BrokenAssets : public DataTest::DataFixture {
 protected:
  BrokenAssets() : DataFixture("broken") {}
};

TEST_F(BrokenAssets, ReportTheirErrorsOnceAndStayEmpty) {
  EXPECT_EQ(Assets::Load<Engine::PhysicsMaterial2D>("WrongKindAsset"), nullptr);
  EXPECT_EQ(Assets::Load<Engine::PhysicsMaterial2D>("WrongKindAsset"), nullptr);
  // Two loads, one error: the failure is remembered, so asking again does not report it again.
  EXPECT_EQ(errors.size(), 1u) << ErrorList();
}

// This test does without DataFixture, which would set an error sink on the library. With no sink
// set, the errors of a data file end up in the log.
TEST(AssetsInAPlainRun, LogTheErrorsOfABrokenFileAsErrorLines) {
  Engine::RuntimeOptions options = Engine::Testing::TestHost::DefaultOptions();
  options.assetsDir = DataTest::TestData("broken").string();
  Engine::Testing::TestHost host(options);
  EXPECT_EQ(Assets::Load<Engine::PhysicsMaterial2D>("WrongKindAsset"), nullptr);
  EXPECT_TRUE(host.log().Contains(
      LogLevel::Error, "data/WrongKindAsset.json: /friction: wrong kind: expected a number, found a boolean"));
}

}  // namespace
