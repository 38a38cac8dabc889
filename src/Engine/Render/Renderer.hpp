#pragma once
// The renderer (system order 500): one per runtime, into a window or, when the
// runtime is headless, an offscreen software surface of the same size.
//
// Drawing API, for every module that puts pixels on the screen:
//   - A frame (Render, after routines resumed): clear with the sky material's
//     colour (else the main camera's background, a gradient when it has a
//     bottom colour) -> camera pass: every active
//     SpriteRenderer and ParticleSystem and every world drawer, by sorting
//     order (ties: sprites and particles in hierarchy order, then drawers in
//     registration order), View() = the main camera's world-to-screen matrix
//     -> overlay drawers (the UI) by order, View() = identity (screen pixels)
//     -> OnAfterRender(RenderTarget&) of the enabled components on the main
//     camera's object (image effects, RenderTarget::Blit with a Material)
//     -> pending screenshots -> present (window) or keep the frame (offscreen).
//   - Draw callbacks: AddWorldDrawer / AddOverlayDrawer return a DrawerHandle;
//     keep it as a member (it unregisters when destroyed). Callbacks get the
//     RenderTarget: DrawQuad (texture or colour, 2D/3D model matrix, tint),
//     DrawTexture, FillRect, DrawGeometry (batched triangles), PushClip/PopClip.
//   - Textures: Texture (RGBA8 pixels, PNG files, UpdateRect for changed
//     rectangles); LoadTexture caches images under assets/ by name.
//   - Screen pixels are y up from the bottom-left; Screen::Size() follows the
//     window (Engine/Input/Screen.hpp).
//   - While a renderer runs it serves the feedback player's camera shakes,
//     colour flashes and particle bursts (RenderFeedbacks.hpp).
// Portrait window 540 x 960 points by default, resizable and high-DPI aware;
// the accelerated renderer is preferred, the software renderer is the
// fallback. A window of another shape shows the game in a letterbox of its
// 540 : 960 shape with black bars; Width(), Height() and Screen::Size() are
// the letterbox's drawable pixels (sharp on high-DPI displays), and input
// maps window points through it (Screen::FromWindow).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Event.hpp"
#include "Engine/Render/DrawerList.hpp"
#include "Engine/Render/Material.hpp"
#include "Engine/Scene/RuntimeSystem.hpp"

namespace Engine {

class Runtime;
class RenderTarget;
class Texture;
class Camera;
class CameraPass;
class RenderFeedbacks;

class Renderer : public RuntimeSystem {
 public:
  static constexpr int Order = 500;
  static constexpr int DefaultWidth = 540;
  static constexpr int DefaultHeight = 960;

  explicit Renderer(Runtime& runtime);
  ~Renderer() override;

  // The running runtime's renderer; null when there is none.
  static Renderer* Current();

  RenderTarget& Target();
  bool IsOffscreen() const;
  bool IsSoftware() const;
  int Width() const;
  int Height() const;
  // Offscreen: a new surface of that size; window: resizes the window (points).
  void Resize(int width, int height);
  void SetWindowTitle(const std::string& title);  // nothing offscreen

  // The sky: a copy of the material's colour and shader. Null leaves the sky as it was.
  void SetSkyMaterial(const Material* material);
  const Material* SkyMaterial() const;

  // Reduced effects, for slow devices and players sensitive to motion: no
  // trails, no camera shake, and a quarter of every particle burst.
  void SetReducedEffects(bool reduced) { _reducedEffects = reduced; }
  bool ReducedEffects() const { return _reducedEffects; }

  DrawerHandle AddWorldDrawer(int sortingOrder, DrawFn draw);
  DrawerHandle AddOverlayDrawer(int order, DrawFn draw);

  // An image under the assets folder, loaded once and shared; null (with a
  // warning) when missing, unreadable, absolute or climbing out with "..".
  std::shared_ptr<Texture> LoadTexture(const std::string& name);

  // Whether a frame that would draw the very picture already on screen (a
  // card waiting for the player, a menu, a paused game) is neither drawn nor
  // shown again; a screenshot asked for, a new size or an uncovered window
  // draws it all the same. On in a window; off offscreen, where every frame
  // is drawn as tests expect. Either may be set.
  void SetSkipsUnchangedFrames(bool skip) { _skipsUnchangedFrames = skip; }
  bool SkipsUnchangedFrames() const { return _skipsUnchangedFrames; }
  // Frames drawn (and, in a window, shown) so far.
  long long FramesDrawn() const { return _framesDrawn; }

  // Offscreen: writes the last frame now; window: after the next frame is
  // drawn (a last frame is drawn for it when the runtime ends first). Each
  // screenshot written prints "Screenshot: <path>".
  // An input script's screenshot step is served the same way, with the frame
  // it runs in (offscreen too).
  bool SaveScreenshot(const std::string& path);

  void Render() override;
  void Shutdown() override;

 private:
  void DrawFrame();  // everything but presenting
  void ClearWithSky(const Camera* camera);
  void DrawCameraPass(const Camera* camera);
  void DrawOverlays();
  void RunImageEffects(const Camera* camera);
  void WritePendingScreenshots();
  void SyncScreen();

  Runtime& _runtime;
  std::unique_ptr<RenderTarget> _target;
  std::unique_ptr<CameraPass> _cameraPass;
  std::unique_ptr<RenderFeedbacks> _feedbacks;  // camera shakes, colour flashes, particle bursts
  std::shared_ptr<DrawerList> _worldDrawers;
  std::shared_ptr<DrawerList> _overlayDrawers;
  std::unique_ptr<Material> _sky;
  std::unordered_map<std::string, std::shared_ptr<Texture>> _textures;        // by the file's name within assets
  std::unordered_map<std::string, std::shared_ptr<Texture>> _texturesByName;  // by the name as asked for
  std::vector<std::string> _pendingShots;
  Connection _scriptShots;  // a script's screenshot steps
  bool _skipsUnchangedFrames = false;
  bool _windowChanged = false;  // uncovered, resized, shown again... since the last frame drawn
  long long _framesDrawn = 0;
  bool _reducedEffects = false;
};

}  // namespace Engine
