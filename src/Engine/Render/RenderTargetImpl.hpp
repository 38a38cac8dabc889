#pragma once
// The SDL side of a RenderTarget (internal to Render): the window or offscreen
// surface, the SDL renderer, the geometry batch and the clip stack.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Input/Screen.hpp"
#include "Engine/Render/Letterbox.hpp"
#include "Engine/Render/RenderTarget.hpp"
#include "Engine/Render/SdlHandles.hpp"
#include "Engine/Render/TextureImpl.hpp"

namespace Engine {

// Keeps SDL's video subsystem started while a window exists.
struct VideoSubsystem {
  VideoSubsystem() : started(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
  ~VideoSubsystem() {
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;
  bool started;
};

struct RenderTarget::Impl {
  // A texture drawn larger than this on a side (a tiny camera, a huge scale),
  // or over more than kMaxCopyTargets times the target's area (a cover
  // growing over the screen), is cut to the target and drawn as triangles: a
  // copy of it at the drawn size would be mostly off the target, and made
  // anew for each size it grows through.
  static constexpr float kMaxCopySide = 4096.0f;
  static constexpr float kMaxCopyTargets = 2.0f;

  // A software renderer drawing into a surface of that size.
  static std::unique_ptr<Impl> Offscreen(int width, int height);
  // A resizable, high-DPI aware window of width x height points with the
  // accelerated renderer; where that would rasterise on the processor anyway
  // (a machine without a graphics device is known to, without asking the GL
  // driver), or there is none, the frame is drawn as offscreen, into a surface the
  // letterbox's size, and copied into the window. Null (with a warning) when
  // no window can be made. The game keeps that shape: in a window of another
  // shape it is drawn in the letterbox (bars stay black), and width, height
  // and every coordinate are the letterbox's pixels.
  static std::unique_ptr<Impl> Windowed(const char* title, int width, int height);
  Impl();
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // Sends every batch that draws with this SDL texture, before it is destroyed.
  static void FlushBatchesUsing(SDL_Texture* texture);

  void SyncSize();  // reads the window's drawable size and fits the letterbox in it
  void DrawableSize(int& w, int& h) const;  // of the window, in pixels
  Screen::Placement WindowPlacement() const;  // where the letterbox sits, in window points
  void Resize(int w, int h);
  void MakeSurface(int w, int h);  // with a software renderer drawing into it
  // Shows the frame; `part` (screen pixels, y up) when only that part of it changed.
  void Present(const RectInt* part = nullptr);
  void ShowSurface(const RectInt* part);  // copies the drawn surface (or that part) into the window's letterbox and shows it
  void Clear(Color color);
  void ClearGradient(Color top, Color bottom);
  SDL_FRect ToSdl(Rect screenRect) const;
  void DrawImage(SDL_Texture* texture, const SDL_Rect* source, SDL_FRect destination, Color tint, int flip);
  void DrawRect(const Texture* texture, Rect screenRect, Rect uv, Color color, bool flipX, bool flipY);
  // Blends a form's texels, times the tint, straight into the offscreen
  // surface at a pixel (top-left origin), inside the clip: much cheaper than
  // a renderer copy for the hundreds of small sprites of a frame, and than the
  // renderer's own tinted copy for anything fading.
  void BlendCopy(const Texture::Impl::Form& form, int left, int top, Texture::Impl::Tint tint);
  // The texture drawn at `drawn` (top-left origin) by sampling its texels as
  // a form of that size would hold them, only where it shows: for a texture
  // drawn far larger than the target, whose form would be mostly unseen.
  void BlendSampled(const Texture::Impl& texture, RectInt drawn, bool flipX, bool flipY, Texture::Impl::Tint tint);
  // The part of `drawn` (top-left origin) inside the target and its clip; empty when none shows.
  RectInt VisiblePart(RectInt drawn) const;
  // Blends, in each row y of `visible`, the texels rowOf(y) gives for its columns.
  template <typename RowOf>
  void BlendRows(RectInt visible, Texture::Impl::Tint tint, RowOf rowOf);
  static Uint32 Blend(Uint32 texel, Uint32 pixel);
  // A plain colour blended over each of count pixels, four at a time where it
  // can, to the bit as the software renderer fills a rectangle: each channel
  // of the colour times its alpha, plus the pixel's times (255 - alpha), each
  // over 255 rounded down.
  static void FillRow(Uint32* pixels, int count, Texture::Impl::Tint colour);
  // A rectangle of one colour blended into the offscreen surface inside the
  // clip, covering the pixels the software renderer's own fill covers.
  void FillRectInSurface(Rect screenRect, Color color);
  void FillSurface(Uint32 pixel);
  void FillSurfaceRow(int y, RectInt area, Uint32 pixel);
  // Blend over each of count pixels, four at a time where it can.
  static void BlendRow(const Uint32* texels, Uint32* pixels, int count);
  // Blend of one colour over each of count pixels, four at a time where it can.
  static void BlendSpan(Uint32 colour, Uint32* pixels, int count);
  using Lanes = Uint32 __attribute__((vector_size(16)));
  static Lanes BlendLanes(Lanes texels, Lanes pixels);  // Blend of four at once, to the bit
  // Each channel of each texel times the tint's, over 255 rounded down (as the
  // renderer's colour and alpha modulation rounds); texels and tinted may be one row.
  static void TintRow(const Uint32* texels, Uint32* tinted, int count, Texture::Impl::Tint tint);
  // True when every triangle of the geometry has one colour at its three corners.
  static bool IsFlat(std::span<const Vertex> vertices, std::span<const int> indices);
  // Untextured triangles of one colour each (screen pixels, y up), blended
  // straight into the offscreen surface inside the clip.
  void FillFlatTriangles(std::span<const Vertex> vertices, std::span<const int> indices);
  void DrawHugeRect(const Texture& texture, Rect screenRect, Rect uv, Color color, bool flipX, bool flipY);
  void AddGeometry(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
  void FlushBatch();
  void ApplyClip();
  void ResetClips();  // a new frame starts unclipped

  std::unique_ptr<VideoSubsystem> video;
  Sdl::WindowPtr window;
  Sdl::SurfacePtr surface;
  Sdl::RendererPtr renderer;  // last: destroyed before its surface and window
  bool software = true;
  std::vector<Uint32> tintedRow;  // one row of a tinted copy, before it is blended
  std::vector<Uint32> sampledRow;  // one row of a sampled texture
  std::vector<std::size_t> sampledColumns;  // byte offset of each visible column's texel in its row
  int width = 0;
  int height = 0;
  Letterbox viewport;  // window: where the game goes in the drawable area (a surface is drawn at its own 0, 0)
  std::uint64_t layout = 0;  // moves on with each new surface and each new place in the window
  int aspectWidth = 1, aspectHeight = 1;
  glm::mat4 view{1.0f};
  std::vector<RectInt> clips;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  SDL_Texture* batchTexture = nullptr;
  std::vector<SDL_Vertex> scratch;  // one draw's vertices on their way into the batch
};

}  // namespace Engine
