/*
 * Draws and shows each frame for the game. A frame syncs the window's size, clears with the sky,
 * draws the main camera's world, then the overlays, then the effects of the camera's components.
 * Queued screenshots are written from that frame just before it is presented. In a window the
 * drawing is first recorded, so a frame that needs no redraw ends early. After each sync or resize
 * the target's size is passed on to Screen.
 */
#include "Engine/Core/Quoted.hpp"
#include "Engine/Render/Renderer.hpp"

#include <filesystem>
#include <optional>
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/AssetPath.hpp"
#include "Engine/Input/Screen.hpp"
#include "Engine/Input/ScriptedInput.hpp"
#include "Engine/Render/Camera.hpp"
#include "Engine/Render/CameraPass.hpp"
#include "Engine/Render/Image.hpp"
#include "Engine/Render/RenderFeedbacks.hpp"
#include "Engine/Render/RenderTargetImpl.hpp"
#include "Engine/Render/Texture.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {
namespace {

const bool registered = RegisterSystem(Renderer::Order, [](Runtime& runtime) {
  return std::make_unique<Renderer>(runtime);
});

// When no window can be made the result is an offscreen target even though headless is false, so
// later code asks IsOffscreen(), which looks at the target, and not the option.
std::unique_ptr<RenderTarget::Impl> MakeTarget(bool headless) {
  if (!headless) {
    if (auto window = RenderTarget::Impl::Windowed("", Renderer::DefaultWidth, Renderer::DefaultHeight)) return window;
    Debug::LogWarning("Drawing offscreen instead of in a window");
  }
  return RenderTarget::Impl::Offscreen(Renderer::DefaultWidth, Renderer::DefaultHeight);
}

// A window uncovered, resized or shown again must be drawn again, whatever it shows.
int NoteWindowChange(void* changed, SDL_Event* event) {
  // A move leaves the window's content as it was, so it alone forces no redraw.
  if (event->type == SDL_WINDOWEVENT && event->window.event != SDL_WINDOWEVENT_MOVED) *static_cast<bool*>(changed) = true;
  // SDL ignores the return value of an event watch; the event stays in the queue either way.
  return 1;
}

// Writes one screenshot and prints where it went.
bool WriteShot(const Image& frame, const std::string& path) {
  if (!frame.SavePng(path)) return false;
  Debug::Log("Screenshot: " + path);
  return true;
}

}  // namespace

Renderer::Renderer(Runtime& runtime)
    : _runtime(runtime),
      _target(std::make_unique<RenderTarget>(MakeTarget(runtime.Options().headless))),
      _cameraPass(std::make_unique<CameraPass>()),
      _feedbacks(std::make_unique<RenderFeedbacks>()),
      _worldDrawers(std::make_shared<DrawerList>()),
      _overlayDrawers(std::make_shared<DrawerList>()) {
  // Needed for an offscreen target, where SyncScreen returns before it sets a size.
  Screen::SetSize(Width(), Height());
  // A script's screenshot is of the frame it is asked in, written once that frame is drawn.
  _scriptShots = ScriptedInput::OnScreenshotRequested().Connect([this](const std::string& path) {
    _pendingShots.push_back(path);
  });
  SyncScreen();
  if (IsOffscreen()) return;
  Screen::SetPlacementRefresh([this] { SyncScreen(); });
  _skipsUnchangedFrames = true;
  // SDL keeps the address of _windowChanged, so this object must stay where it is until the
  // destructor removes the watch.
  SDL_AddEventWatch(&NoteWindowChange, &_windowChanged);
}

Renderer::~Renderer() {
  Screen::SetPlacementRefresh(nullptr);
  // SDL finds the watch by function and pointer together, so both must match those given in the
  // constructor.
  SDL_DelEventWatch(&NoteWindowChange, &_windowChanged);
}

Renderer* Renderer::Current() {
  return Runtime::CurrentSystem<Renderer>();
}

RenderTarget& Renderer::Target() { return *_target; }
bool Renderer::IsOffscreen() const { return !_target->Internal().window; }
bool Renderer::IsSoftware() const { return _target->IsSoftware(); }
int Renderer::Width() const { return _target->Width(); }
int Renderer::Height() const { return _target->Height(); }

void Renderer::Resize(int width, int height) {
  _target->Internal().Resize(width, height);
  // Read back from the target, as its size can differ from the one asked for: offscreen, 0 x 50
  // becomes 1 x 50, and a window's target has the letterbox's size.
  Screen::SetSize(Width(), Height());
  SyncScreen();
}

void Renderer::SetWindowTitle(const std::string& title) {
  if (SDL_Window* window = _target->Internal().window.get()) SDL_SetWindowTitle(window, title.c_str());
}

void Renderer::SetSkyMaterial(const Material* material) {
  // The material is copied, so later changes to the caller's do not show. Null keeps the sky
  // already set.
  if (material) _sky = std::make_unique<Material>(*material);
}

const Material* Renderer::SkyMaterial() const { return _sky.get(); }

DrawerHandle Renderer::AddWorldDrawer(int sortingOrder, DrawFn draw) {
  return DrawerList::Add(_worldDrawers, sortingOrder, std::move(draw));
}

DrawerHandle Renderer::AddOverlayDrawer(int order, DrawFn draw) {
  return DrawerList::Add(_overlayDrawers, order, std::move(draw));
}

std::shared_ptr<Texture> Renderer::LoadTexture(const std::string& name) {
  // A name asked for before needs no file system work: every copy of a template
  // asks again. One that could not be used is remembered too, so it warns once.
  if (auto known = _texturesByName.find(name); known != _texturesByName.end()) return known->second;
  const std::optional<std::filesystem::path> file = AssetPath::Resolve(_runtime.Options().assetsDir, name);
  if (!file) {
    Debug::LogWarning("Image " + Quoted(name) + " is not inside the assets folder");
    _texturesByName.emplace(name, nullptr);
    return nullptr;
  }
  // Spellings of one path share a texture: "a/../b.png" and "b.png" both get the key "b.png".
  const std::string key = std::filesystem::path(name).lexically_normal().generic_string();
  std::shared_ptr<Texture> texture;
  if (auto found = _textures.find(key); found != _textures.end()) texture = found->second;
  else if ((texture = Texture::Load(file->string()))) _textures.emplace(key, texture);
  _texturesByName.emplace(name, texture);
  return texture;
}

// Offscreen the target is read at once and the result tells whether the file was saved. In a
// window true only means the path is queued for the next Render or Shutdown.
bool Renderer::SaveScreenshot(const std::string& path) {
  if (IsOffscreen()) return WriteShot(_target->ReadPixels(), path);
  _pendingShots.push_back(path);
  return true;
}

void Renderer::Render() {
  SyncScreen();
  if (_skipsUnchangedFrames) {
    _target->BeginRecording();
    DrawFrame();
    // A queued screenshot needs real pixels even if nothing in the scene changed.
    const bool force = !_pendingShots.empty() || _windowChanged;
    if (!_target->EndRecording(force)) return;
  } else {
    DrawFrame();
  }
  _windowChanged = false;
  ++_framesDrawn;
  // Must come before Present: SDL does not keep a renderer's back buffer intact once it is
  // presented.
  WritePendingScreenshots();
  _target->Internal().Present(_skipsUnchangedFrames ? _target->DrawnPart() : nullptr);
}

void Renderer::Shutdown() {
  if (_pendingShots.empty()) return;
  // Draws one more frame for shots still queued, without recording or presenting it.
  DrawFrame();
  WritePendingScreenshots();
}

void Renderer::DrawFrame() {
  // Clips left on the stack by the last frame would otherwise cut this one, its clear included.
  _target->Internal().ResetClips();
  const Camera* camera = Camera::Main();
  ClearWithSky(camera);
  DrawCameraPass(camera);
  DrawOverlays();
  RunImageEffects(camera);
  _target->Flush();
}

void Renderer::ClearWithSky(const Camera* camera) {
  _target->SetView(glm::mat4(1.0f));
  // The sky's colour wins over the camera's background; with neither, the frame is black.
  const Color color = _sky ? _sky->color : camera ? camera->backgroundColor : Color::Black();
  if (!_sky && camera && camera->backgroundBottomColor.a > 0.0f)
    _target->ClearGradient(color, camera->backgroundBottomColor);
  else
    _target->Clear({color.r, color.g, color.b, 1.0f});  // the frame itself stays opaque
  if (_sky) _target->Blit(*_sky);                     // a sky with a shader draws over its colour
}

void Renderer::DrawCameraPass(const Camera* camera) {
  if (!camera) return;
  // Advances even with reduced effects, which only zero the shake and tell the camera pass.
  _feedbacks->Advance();
  const glm::vec2 shake = _reducedEffects ? glm::vec2(0.0f) : _feedbacks->ShakeOffset() * camera->PixelsPerUnit();
  // The shift is applied after the world-to-screen matrix, so it is in pixels: a shake of 0.1 at
  // 100 pixels per unit moves the picture by 10.
  _target->SetView(glm::translate(glm::mat4(1.0f), glm::vec3(shake, 0.0f)) * camera->WorldToScreenMatrix());
  _cameraPass->Draw(_runtime, _worldDrawers, *_feedbacks, *_target, !_reducedEffects);
}

void Renderer::DrawOverlays() {
  _target->SetView(glm::mat4(1.0f));
  for (const DrawerList::Entry& entry : _overlayDrawers->Sorted())
    if (_overlayDrawers->Contains(entry.sequence)) entry.draw(*_target);
  _target->Flush();
}

void Renderer::RunImageEffects(const Camera* camera) {
  if (!camera) return;
  _target->SetView(glm::mat4(1.0f));
  std::vector<Component*> effects;  // a callback may add components
  for (const auto& component : camera->GameObject().Components()) effects.push_back(component.get());
  for (Component* effect : effects)
    if (effect->IsActiveAndEnabled()) effect->OnAfterRender(*_target);
}

void Renderer::WritePendingScreenshots() {
  if (_pendingShots.empty()) return;
  // One read of the target serves all the queued paths.
  const Image frame = _target->ReadPixels();
  for (const std::string& path : _pendingShots) WriteShot(frame, path);
  _pendingShots.clear();
}

void Renderer::SyncScreen() {
  if (IsOffscreen()) return;
  // Comes first, as the size and placement below are taken from the letterbox it fits.
  _target->Internal().SyncSize();
  Screen::SetSize(Width(), Height());
  Screen::SetWindowPlacement(_target->Internal().WindowPlacement());
}

}  // namespace Engine
