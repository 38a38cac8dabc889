#pragma once
// What draws into the frame: the renderer's window or offscreen surface.
// Drawers get one in their draw callback; image effects get it in
// Component::OnAfterRender. Calls draw in the order made (geometry is batched
// until the texture, the clip or the kind of draw changes).
//
// Coordinates: screen pixels, y up from the bottom-left. DrawQuad also takes a
// model matrix that View() maps to screen pixels: the camera pass sets the
// camera's world-to-screen matrix, overlay drawers get the identity (pixels).
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <span>

#include "Engine/Render/Image.hpp"
#include "Engine/Render/RenderTypes.hpp"

namespace Engine {

class Texture;
class Material;
class FrameRecord;

// A rectangle of `size` in model space with its `pivot` (0..1, from the
// lower-left) at the model origin, drawn through View() * model.
struct Quad {
  const Texture* texture = nullptr;  // none: a plain colour
  glm::mat4 model{1.0f};
  glm::vec2 size{1.0f};
  glm::vec2 pivot{0.5f};
  Color color = Color::White();  // multiplies the texture
  Rect uv{0, 0, 1, 1};           // part of the texture: u right, v down from the top-left
  bool flipX = false;
  bool flipY = false;
  // Looks the same at any rotation (a round ball): drawn upright at its scaled
  // size, which is a cheap copy instead of a textured triangle pair.
  bool rotationInvariant = false;
};

class RenderTarget {
 public:
  struct Impl;
  explicit RenderTarget(std::unique_ptr<Impl> impl);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int Width() const;
  int Height() const;
  glm::vec2 Size() const;
  bool IsSoftware() const;

  const glm::mat4& View() const;
  void SetView(const glm::mat4& view);

  void DrawQuad(const Quad& quad);
  // A texture (or part of it) into a screen rectangle.
  void DrawTexture(const Texture& texture, Rect screenRect, Color tint = Color::White(), Rect uv = {0, 0, 1, 1});
  void FillRect(Rect screenRect, Color color);  // blends by the colour's alpha
  void FillScreen(Color color);                 // blends over the whole target
  // Triangles in screen pixels; indices empty: every three vertices make one.
  // Offscreen, untextured triangles of one colour each are filled straight
  // into the frame (the cheap form for particles and trails).
  void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices = {});
  // Copies the frame drawn so far through a material's shader (image effects).
  void Blit(const Material& material);

  // Clips drawing to a screen rectangle; nested clips intersect. Pop restores.
  void PushClip(RectInt screenRect);
  void PopClip();

  // Sends batched geometry to the renderer (the renderer does it at the end of a pass).
  void Flush();
  void Clear(Color color);
  // Clears to a vertical gradient, `top` in the first row down to `bottom` in
  // the last, as cheap as a plain clear offscreen.
  void ClearGradient(Color top, Color bottom);
  // The frame drawn so far (flushes first). Rows top first.
  Image ReadPixels();
  // One pixel, y up from the bottom-left; transparent black outside the target.
  Color ReadPixel(int x, int y);

  // Between BeginRecording and EndRecording the drawing calls are kept, not
  // done. EndRecording does them where the picture can have changed since the
  // last recorded frame was drawn: nowhere when every call is as it was
  // (with the same textures at the same pixels, at the same size and place),
  // only inside the rectangle around the calls that differ when the target
  // draws into a surface of its own, else everywhere; `force` draws it all.
  // It says whether anything was drawn, and DrawnPart() where (null: all).
  // Reading pixels in between draws what was kept so far; drawing outside a
  // recording leaves no picture to compare with.
  void BeginRecording();
  bool EndRecording(bool force);
  const RectInt* DrawnPart() const { return _drawnWhole ? nullptr : &_drawnPart; }

  Impl& Internal() { return *_impl; }

 private:
  void PutRect(const Texture* texture, Rect screenRect, Rect uv, Color color, bool flipX, bool flipY);
  void PutGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
  void PushClipNow(RectInt screenRect);
  void PopClipNow();
  void DrawKept();  // the recorded calls not drawn yet, done now
  bool Recording() const { return _recording; }

  std::unique_ptr<Impl> _impl;
  std::unique_ptr<FrameRecord> _record;  // this frame's calls while recording
  std::unique_ptr<FrameRecord> _shown;   // the calls of the picture on the target, when known
  bool _recording = false;
  std::size_t _drawnUpTo = 0;  // of this recording's calls
  bool _drawnWhole = true;
  RectInt _drawnPart;
};

}  // namespace Engine
