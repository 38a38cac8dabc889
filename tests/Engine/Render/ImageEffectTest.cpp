// Full-screen effects: shaders found by name, materials, the fade colour effect.
#include <gtest/gtest.h>

#include "Engine/Render/Material.hpp"
#include "Engine/Render/Shader.hpp"
#include "RenderScene.hpp"

namespace {

using namespace Engine;
using Engine::Testing::ColorNear;

// Fade and the shader tests share this name. A shader must be registered under it, because
// Material::Create gives null for an unknown name and Fade uses its material without a check.
constexpr const char* kFade = "Hidden/ScreenColorTransition";

// What a fade component does after the camera drew: the colour over the image by "_Alpha".
class Fade : public Component {
 public:
  std::unique_ptr<Material> material = Material::Create(kFade);
  void OnAfterRender(RenderTarget& target) override { target.Blit(*material); }
};

class ImageEffectTest : public Engine::Testing::RenderScene {
 protected:
  // Puts the effect on the main camera, whose enabled components get OnAfterRender once the image
  // is drawn. The component belongs to the camera's object, so the reference is good while the
  // scene lives.
  Fade& AddFade(Color color, float alpha) {
    Fade* fade = camera->GameObject().AddComponent<Fade>();
    fade->material->color = color;
    fade->material->SetFloat("_Alpha", alpha);
    return *fade;
  }
};

// An unknown name gives null from both Find and Create, not an empty shader or material. A
// material built from a plain colour is valid but has no shader.
TEST(Shader, IsFoundByNameOnly) {
  ASSERT_NE(Shader::Find(kFade), nullptr);
  EXPECT_EQ(Shader::Find(kFade)->Name(), kFade);
  EXPECT_EQ(Shader::Find("Hidden/Nothing"), nullptr);
  EXPECT_EQ(Material::Create("Hidden/Nothing"), nullptr);
  const auto material = Material::Create(kFade);
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetShader(), Shader::Find(kFade));
  EXPECT_EQ(Material(Color::Red()).GetShader(), nullptr);
}

// The second argument of GetFloat is returned while the name is unset. Setting a name again
// replaces its value, so 0.75 is read and not 0.5.
TEST(Material, KeepsNamedFloats) {
  Material material;
  EXPECT_FALSE(material.HasFloat("_Alpha"));
  EXPECT_EQ(material.GetFloat("_Alpha", 0.25f), 0.25f);
  material.SetFloat("_Alpha", 0.5f);
  material.SetFloat("_Alpha", 0.75f);
  EXPECT_TRUE(material.HasFloat("_Alpha"));
  EXPECT_EQ(material.GetFloat("_Alpha"), 0.75f);
}

struct FadeCase {
  const char* name;
  float alpha;
  Color seen;  // a red image under a blue fade
};
void PrintTo(const FadeCase& c, std::ostream* out) { *out << c.name; }

class FadeAlpha : public ImageEffectTest, public ::testing::WithParamInterface<FadeCase> {};

// The colour seen is image * (1 - alpha) + fade * alpha: at 0.5, red and blue give (0.5, 0, 0.5).
// Alpha is held to 0..1, so 1.5 looks like 1 and -1 looks like 0.
TEST_P(FadeAlpha, BlendsTheImageTowardsTheColour) {
  camera->backgroundColor = Color::Red();
  AddFade(Color::Blue(), GetParam().alpha);
  EXPECT_TRUE(ColorNear(Draw(50, 100), GetParam().seen));
}

INSTANTIATE_TEST_SUITE_P(Cases, FadeAlpha,
                         ::testing::Values(FadeCase{"Image", 0.0f, Color::Red()},
                                           FadeCase{"Half", 0.5f, {0.5f, 0.0f, 0.5f, 1.0f}},
                                           FadeCase{"Colour", 1.0f, Color::Blue()},
                                           FadeCase{"AboveOneIsColour", 1.5f, Color::Blue()},
                                           FadeCase{"BelowZeroIsImage", -1.0f, Color::Red()}),
                         Engine::Testing::CaseName());

// The sprite covers pixels 40..60 by 90..110, so the centre shows green halved by the black, while
// (5, 5) is background.
TEST_F(ImageEffectTest, TheFadeCoversSpritesToo) {
  Sprite("Green", Color::Green(), {0.0f, 0.0f});
  AddFade(Color::Black(), 0.5f);
  EXPECT_TRUE(ColorNear(Draw(50, 100), {0.0f, 0.5f, 0.0f, 1.0f}));
  EXPECT_TRUE(ColorNear(Pixel(5, 5), Color::Black()));
}

// Both fades have alpha 1 and would hide the red if they ran: the first is disabled, the second is
// enabled but sits on an object without the camera.
TEST_F(ImageEffectTest, OnlyEnabledComponentsOfTheMainCameraRunEffects) {
  camera->backgroundColor = Color::Red();
  Fade& fade = AddFade(Color::Blue(), 1.0f);
  fade.SetEnabled(false);
  EXPECT_TRUE(ColorNear(Draw(50, 100), Color::Red()));
  GameObject* elsewhere = host.Create("Elsewhere");
  elsewhere->AddComponent<Fade>()->material->SetFloat("_Alpha", 1.0f);
  EXPECT_TRUE(ColorNear(Draw(50, 100), Color::Red()));
}

TEST_F(ImageEffectTest, AMaterialWithoutShaderBlitsNothing) {
  camera->backgroundColor = Color::Red();
  Fade& fade = AddFade(Color::Blue(), 1.0f);
  // With its shader name empty the material still has its colour and alpha, but the blit has
  // nothing to run, so the red stays even at alpha 1.
  fade.material->shader.clear();
  EXPECT_TRUE(ColorNear(Draw(50, 100), Color::Red()));
}

TEST_F(ImageEffectTest, TheSkyMaterialClearsTheFrameAndNullKeepsIt) {
  EXPECT_EQ(renderer().SkyMaterial(), nullptr);
  EXPECT_TRUE(ColorNear(Draw(5, 5), Color::Black()));  // the camera's background
  {
    // The block ends the material's life before the next frame is drawn, so a renderer that kept
    // the pointer would read a dead object.
    const Material sky(Color::Green());
    renderer().SetSkyMaterial(&sky);
  }  // the renderer keeps its own copy
  EXPECT_TRUE(ColorNear(Draw(5, 5), Color::Green()));
  // Null is no reset: the sky set before stays in use, and the background colour does not come
  // back.
  renderer().SetSkyMaterial(nullptr);
  EXPECT_TRUE(ColorNear(Draw(5, 5), Color::Green()));
  ASSERT_NE(renderer().SkyMaterial(), nullptr);
  EXPECT_EQ(renderer().SkyMaterial()->color, Color::Green());
}

TEST_F(ImageEffectTest, ASkyWithAShaderDrawsThroughItOverItsColour) {
  // y runs up from the bottom, so the fill covers rows 0 to 99: (5, 5) is the shader's red and (5,
  // 195) keeps the blue the sky cleared the frame to.
  Shader::Register("Test/LowerHalfRed", [](RenderTarget& target, const Material&) {
    target.FillRect({0, 0, float(target.Width()), target.Height() / 2.0f}, Color::Red());
  });
  Material sky(Color::Blue());
  sky.shader = "Test/LowerHalfRed";
  renderer().SetSkyMaterial(&sky);
  EXPECT_TRUE(ColorNear(Draw(5, 5), Color::Red()));
  EXPECT_TRUE(ColorNear(Pixel(5, 195), Color::Blue()));
}

}  // namespace
