// The value display's framing and its label fill-in.
#include "Tessel/Modules/Shared/BaseDisplay.hpp"

#include <gtest/gtest.h>

#include "TestHost.hpp"

namespace Tessel::Modules::Shared {
namespace {

// Show passes a number straight to UpdateValue, so a test can push values without a real source
// behind the display.
class NumberDisplay : public BaseDisplay {
 public:
  std::string GetDisplayName() const override { return "Number"; }
  void Show(int value) { UpdateValue(value); }
};

TEST(BaseDisplay, FramesTheValueInTheLabelOnItsOwnObject) {
  Engine::Testing::TestHost host;
  Engine::GameObject* object = host.Create("Display");
  auto* label = object->AddComponent<Engine::Label>();
  // The object is inactive while the display is added, so the display looks for its label only on
  // activation, when everything is in place.
  object->SetActive(false);
  auto* display = object->AddComponent<NumberDisplay>();
  display->prefix = "x";
  object->SetActive(true);  // created now: takes the label beside it
  struct Case {
    std::string prefix, suffix;
    int value;
    std::string shown;
  };
  // The number is framed as plain digits: -7 keeps its sign before the suffix, 1234567 gets no
  // separators, and 0 is shown rather than left blank.
  for (const Case& c : {Case{"x", "", 25, "x25"}, Case{"", " coins", -7, "-7 coins"},
                        Case{"", "", 1234567, "1234567"}, Case{"<", ">", 0, "<0>"}}) {
    display->prefix = c.prefix;
    display->suffix = c.suffix;
    display->Show(c.value);
    EXPECT_EQ(label->Text(), c.shown);
  }
}

TEST(BaseDisplay, WithoutALabelUpdatesDoNothing) {
  Engine::Testing::TestHost host;
  auto* display = host.Create("Display")->AddComponent<NumberDisplay>();
  // The label reference stays empty after creation, and the update below must neither need a label
  // nor make one.
  EXPECT_FALSE(display->text);
  display->Show(3);  // no label anywhere: nothing to do, nothing breaks
  EXPECT_FALSE(display->text);
}

}  // namespace
}  // namespace Tessel::Modules::Shared
