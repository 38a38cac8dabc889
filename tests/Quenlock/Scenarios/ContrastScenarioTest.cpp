// Legibility of the real Game scene's UI on every palette: the HUD and the
// start menu sit on the palette's background, so each of their controls (its
// fill or the ring around it) stands at 3 : 1 against every shade of that
// background, and each text at 4.5 : 1 against its control; a text on an
// opaque button or card of a menu reads at 4.5 : 1 against it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Data/Assets.hpp"
#include "Engine/UI/Label.hpp"
#include "Engine/UI/UIImage.hpp"
#include "GameSession.hpp"
#include "Tessel/Modules/ColorSystem/ColorPalette.hpp"

namespace {

using Engine::Color;
using Scenarios::Menu;
using Tessel::Modules::ColorSystem::ColorPalette;

double Linear(float channel) {
  const double c = channel;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }
double ContrastRatio(Color a, Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// c drawn with its alpha over an opaque colour.
Color Over(Color c, Color under) {
  const auto mix = [&](float top, float bottom) { return top * c.a + bottom * (1.0f - c.a); };
  return {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), 1.0f};
}
Color Lerp(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f}; }
// The colour a graphic is drawn in, with the state tint a button or slider gives it.
Color Drawn(const Engine::Graphic& graphic) { return graphic.color * graphic.StateTint(); }

const char* const kPalettes[] = {"Palettes/Day", "Palettes/Dusk", "Palettes/Night",
                                 "Palettes/Candy", "Palettes/Forest", "Palettes/Ocean"};

class Contrast : public Scenarios::GameSession {
 protected:
  Engine::GameObject* Find(const std::string& path) {
    const std::size_t slash = path.find('/');
    for (const auto& root : host().runtime().ActiveScene().Roots())
      if (root->Name() == path.substr(0, slash)) return slash == std::string::npos ? root.get() : FindBelow(*root, path.substr(slash + 1));
    return nullptr;
  }
  static Engine::GameObject* FindBelow(Engine::GameObject& from, const std::string& path) {
    Engine::GameObject* at = &from;
    std::size_t begin = 0;
    while (at && begin <= path.size()) {
      const std::size_t end = std::min(path.find('/', begin), path.size());
      at = at->FindChild(path.substr(begin, end - begin));
      begin = end + 1;
    }
    return at;
  }
};

// The controls on the palette's background, by their place in the scene. A
// control may have rings, siblings drawn behind it a little larger: "<name>
// Ring" and "<name> Outer Ring"; a dark and a light edge between them stand
// out of any background.
const char* const kControls[] = {
    "Score And Coins/Score", "Score And Coins/Coins", "HUD/Level", "HUD/Progress Track",
    "Game UI/Game/Pause Button", "Game UI/Start/Hint", "Game UI/Start/Screens Buttons/Levels",
    "Game UI/Start/Screens Buttons/Shop", "Game UI/Start/Screens Buttons/Settings",
    "Game UI/Start/Screens Buttons/Privacy"};

TEST_F(Contrast, TheHudAndTheStartMenuReadOnEveryShadeOfEveryPalette) {
  ASSERT_TRUE(StartToGame());
  for (const char* name : kPalettes) {
    const ColorPalette* palette = Engine::Assets::Load<ColorPalette>(name);
    ASSERT_NE(palette, nullptr) << name;
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
      const Color background = Lerp(palette->BackgroundColor(), palette->backgroundBottomColor, t);
      for (const char* path : kControls) {
        SCOPED_TRACE(std::string(name) + " at " + std::to_string(t) + ": " + path);
        Engine::GameObject* control = Find(path);
        ASSERT_NE(control, nullptr);
        const auto* image = control->GetComponent<Engine::UIImage>();
        ASSERT_NE(image, nullptr);
        const Color fill = Over(Drawn(*image), background);
        double edge = ContrastRatio(fill, background);
        for (const char* ringName : {" Ring", " Outer Ring"})
          if (Engine::GameObject* ring = Find(std::string(path) + ringName))
            edge = std::max(edge, ContrastRatio(Over(Drawn(*ring->GetComponent<Engine::UIImage>()), background), background));
        EXPECT_GE(edge, 3.0) << "the control against the background";
        for (const Engine::Label* label : control->GetComponentsInChildren<Engine::Label>(true))
          EXPECT_GE(ContrastRatio(Over(Drawn(*label), fill), fill), 4.5) << label->GameObject().Name() << " on its control";
      }
    }
  }
}

// Hidden only because its menu is closed (not a template's hidden original,
// not a part the menu switches off).
bool ShownWithItsMenu(const Engine::GameObject& object) {
  for (const Engine::GameObject* at = &object; at; at = at->Parent())
    if (!at->ActiveSelf() && !at->GetComponent<Menu>()) return false;
  return true;
}

// Every text of the menus that lies on an opaque image reads against it.
TEST_F(Contrast, TextsOnTheMenusOpaqueButtonsAndCardsRead) {
  ASSERT_TRUE(StartToGame());
  Play(Scenarios::Tap(Scenarios::kLevelsButton) + "wait 30\n");  // its tiles are made as it opens
  ASSERT_TRUE(IsOpen("Levels"));
  int checked = 0;
  for (const Engine::Label* label : Find("Game UI")->GetComponentsInChildren<Engine::Label>(true)) {
    if (!ShownWithItsMenu(label->GameObject())) continue;
    const Engine::GameObject* under = label->GameObject().Parent();
    const Engine::UIImage* image = nullptr;
    for (; under && !image; under = under->Parent()) image = under->GetComponent<Engine::UIImage>();
    if (!image || Drawn(*image).a < 1.0f) continue;
    ++checked;
    const Color back = Drawn(*image);
    EXPECT_GE(ContrastRatio(Over(Drawn(*label), back), back), 4.5)
        << "\"" << label->Text() << "\" (" << label->GameObject().Name() << ") on " << image->GameObject().Name();
  }
  EXPECT_GT(checked, 20);
}

}  // namespace
