/*
 * Nested canvas groups are changed step by step, and the combined state is asked for again after
 * each change. Alpha multiplies down the tree, while a false flag on a group reaches everything
 * below it.
 */
#include "Engine/UI/CanvasGroup.hpp"

#include <gtest/gtest.h>

#include "TestHost.hpp"

namespace Engine {
namespace {

TEST(CanvasGroup, GroupsCombineDownTheTree) {
  Testing::TestHost host;
  GameObject* outer = host.Create("Outer");
  GameObject* middle = host.Create("Middle", outer);
  GameObject* inner = host.Create("Inner", middle);
  auto* a = outer->AddComponent<CanvasGroup>();
  auto* b = middle->AddComponent<CanvasGroup>();
  a->alpha = 0.5f;
  b->alpha = 0.5f;

  UIGroupState s = CanvasGroup::StateOf(*inner);
  EXPECT_FLOAT_EQ(s.alpha, 0.25f);
  EXPECT_TRUE(s.interactable);
  EXPECT_TRUE(s.blocksRaycasts);

  a->interactable = false;
  b->blocksRaycasts = false;
  s = CanvasGroup::StateOf(*inner);
  EXPECT_FALSE(s.interactable);
  EXPECT_FALSE(s.blocksRaycasts);
  // Nothing travels upwards: outer has its own false interactable but not the middle group's false
  // blocksRaycasts.
  EXPECT_FALSE(CanvasGroup::StateOf(*outer).interactable);
  EXPECT_TRUE(CanvasGroup::StateOf(*outer).blocksRaycasts);

  b->ignoreParentGroups = true;  // the middle group starts afresh
  s = CanvasGroup::StateOf(*inner);
  // Only the middle group counts now: its own alpha of 0.5 and its own false blocksRaycasts,
  // without the outer group's values.
  EXPECT_FLOAT_EQ(s.alpha, 0.5f);
  EXPECT_TRUE(s.interactable);
  EXPECT_FALSE(s.blocksRaycasts);

  b->SetEnabled(false);  // a disabled group has no effect
  a->SetEnabled(false);
  s = CanvasGroup::StateOf(*inner);
  EXPECT_FLOAT_EQ(s.alpha, 1.0f);
  EXPECT_TRUE(s.interactable);
  EXPECT_TRUE(s.blocksRaycasts);
}

}  // namespace
}  // namespace Engine
