#include "Engine/Render/RenderTargetImpl.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>

#include "Engine/Core/Log.hpp"
#include "Engine/Render/GraphicsDevice.hpp"
#include "Engine/Render/TextureImpl.hpp"

namespace Engine {
namespace {

bool IsFull(Rect uv) { return uv == Rect{0, 0, 1, 1}; }

// Lets FlushBatchesUsing find the targets whose waiting batch still points at a texture. The
// constructor and destructor of Impl keep the set current.
std::unordered_set<RenderTarget::Impl*>& LiveTargets() {
  static std::unordered_set<RenderTarget::Impl*> live;
  return live;
}

// Whether a window's renderer rasterises on the processor: a GL driver with no
// graphics card behind it (as on a machine without one, or a virtual display).
// Such a renderer costs several times what drawing into a surface of our own does.
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  const std::string_view driver = info.name;
  if (driver == "software") return true;
  if (!driver.starts_with("opengl")) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  std::string lower(reinterpret_cast<const char*>(name));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* rasteriser : {"llvmpipe", "softpipe", "software"})
    if (lower.find(rasteriser) != std::string::npos) return true;
  return false;
}

}  // namespace

std::unique_ptr<RenderTarget::Impl> RenderTarget::Impl::Offscreen(int width, int height) {
  auto impl = std::make_unique<Impl>();
  impl->Resize(width, height);
  return impl;  // without a renderer every draw does nothing; Resize said why
}

std::unique_ptr<RenderTarget::Impl> RenderTarget::Impl::Windowed(const char* title, int width, int height) {
  auto impl = std::make_unique<Impl>();
  impl->video = std::make_unique<VideoSubsystem>();
  if (impl->video->started)
    impl->window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!impl->window) {
    Debug::LogWarning(std::string("Cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  if (HasGraphicsDevice()) {
    impl->renderer.reset(SDL_CreateRenderer(impl->window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (impl->renderer && DrawsOnTheProcessor(impl->renderer.get())) impl->renderer.reset();
  }
  impl->software = !impl->renderer;
  if (impl->software) {
    // Drawn as offscreen, into a surface of our own, and copied into the
    // window's own pixels each frame: not through a texture of another
    // renderer, which would rasterise the whole frame again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(impl->window.get())) {
      Debug::LogWarning(std::string("Cannot draw into the window: ") + SDL_GetError());
      return nullptr;
    }
  }
  impl->aspectWidth = std::max(width, 1);
  impl->aspectHeight = std::max(height, 1);
  impl->SyncSize();
  if (!impl->renderer) {
    Debug::LogWarning(std::string("Cannot make a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  return impl;
}

RenderTarget::Impl::Impl() { LiveTargets().insert(this); }

RenderTarget::Impl::~Impl() {
  // Taken out of the set first, so FlushBatchesUsing no longer reaches this target. The textures
  // go while the renderer still exists, because destroying an SDL renderer destroys its textures
  // too.
  LiveTargets().erase(this);
  Texture::Impl::ReleaseAllFor(renderer.get());
}

void RenderTarget::Impl::FlushBatchesUsing(SDL_Texture* texture) {
  for (Impl* target : LiveTargets())
    if (target->batchTexture == texture) target->FlushBatch();
}

void RenderTarget::Impl::DrawableSize(int& w, int& h) const {
  if (software) SDL_GetWindowSizeInPixels(window.get(), &w, &h);
  else SDL_GetRendererOutputSize(renderer.get(), &w, &h);
}

void RenderTarget::Impl::SyncSize() {
  if (!window) return;
  int w = 0, h = 0;
  DrawableSize(w, h);
  const Letterbox box = Letterbox::Fit(w, h, aspectWidth, aspectHeight);
  if (box == viewport && renderer) return;
  viewport = box;
  ++layout;
  if (software) return MakeSurface(box.w, box.h);  // the letterbox's own pixels, copied into place
  width = box.w;
  height = box.h;
  const SDL_Rect rect{box.x, box.y, box.w, box.h};
  SDL_RenderSetViewport(renderer.get(), &rect);
  ApplyClip();  // clips are relative to the viewport
}

Screen::Placement RenderTarget::Impl::WindowPlacement() const {
  int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
  SDL_GetWindowSize(window.get(), &pointsW, &pointsH);
  DrawableSize(pixelsW, pixelsH);
  const float perPoint = pointsW > 0 && pixelsW > 0 ? float(pixelsW) / float(pointsW) : 1.0f;
  return {{float(pointsW), float(pointsH)}, glm::vec2(float(viewport.x), float(viewport.y)) / perPoint, perPoint};
}

void RenderTarget::Impl::Resize(int w, int h) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  if (window) {
    SDL_SetWindowSize(window.get(), w, h);
    SyncSize();
    return;
  }
  MakeSurface(w, h);
}

void RenderTarget::Impl::MakeSurface(int w, int h) {
  Texture::Impl::ReleaseAllFor(renderer.get());
  renderer.reset();
  ++layout;
  surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, Sdl::PixelFormat));
  if (surface) renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) Debug::LogError(std::string("Cannot make the offscreen renderer: ") + SDL_GetError());
  width = w;
  height = h;
  vertices.clear();
  indices.clear();
  batchTexture = nullptr;
  ApplyClip();
}

void RenderTarget::Impl::Present(const RectInt* part) {
  FlushBatch();
  if (window && surface) return ShowSurface(part);
  if (window) SDL_RenderPresent(renderer.get());
  else SDL_RenderFlush(renderer.get());
}

void RenderTarget::Impl::ShowSurface(const RectInt* part) {
  SDL_RenderFlush(renderer.get());
  SDL_Surface* shown = SDL_GetWindowSurface(window.get());  // made again after the window's size changed
  if (!shown) return;
  const Letterbox& box = viewport;
  if (part) {  // only that part changed: the bars and the rest are on screen already
    SDL_Rect from{part->x, height - (part->y + part->h), part->w, part->h};
    SDL_Rect at{box.x + from.x, box.y + from.y, from.w, from.h};
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface.get(), &from, shown, &at);
    SDL_UpdateWindowSurfaceRects(window.get(), &at, 1);
    return;
  }
  const SDL_Rect bars[] = {{0, 0, shown->w, box.y},
                           {0, box.y + box.h, shown->w, shown->h - box.y - box.h},
                           {0, box.y, box.x, box.h},
                           {box.x + box.w, box.y, shown->w - box.x - box.w, box.h}};
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(shown, &bar, SDL_MapRGB(shown->format, 0, 0, 0));
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);  // the frame's pixels as they are
  SDL_Rect at{box.x, box.y, box.w, box.h};
  SDL_BlitSurface(surface.get(), nullptr, shown, &at);
  SDL_UpdateWindowSurface(window.get());
}

void RenderTarget::Impl::Clear(Color color) {
  FlushBatch();
  SDL_Renderer* r = renderer.get();
  if (window && !surface) {  // a clear covers the whole window: the bars go black, the colour fills the game's part
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, color.R8(), color.G8(), color.B8(), color.A8());
    SDL_RenderFillRect(r, nullptr);
    return;
  }
  if (surface) return FillSurface(SDL_MapRGBA(surface->format, color.R8(), color.G8(), color.B8(), color.A8()));
  SDL_SetRenderDrawColor(r, color.R8(), color.G8(), color.B8(), color.A8());
  SDL_RenderClear(r);
}

// SDL clears a surface with stores that bypass the cache, so every draw after
// the clear would fetch its pixels from memory again; plain stores leave the
// frame in the cache for them.
void RenderTarget::Impl::FillSurface(Uint32 pixel) {
  SDL_RenderFlush(renderer.get());
  const RectInt area = VisiblePart({0, 0, width, height});
  for (int y = area.y; y < area.y + area.h; ++y) FillSurfaceRow(y, area, pixel);
}

// Within the clip, as every other draw: a frame drawn again only where it changed clears only there.
void RenderTarget::Impl::FillSurfaceRow(int y, RectInt area, Uint32 pixel) {
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  std::fill_n(reinterpret_cast<Uint32*>(pixels + std::size_t(y) * surface->pitch) + area.x, area.w, pixel);
}

// Offscreen each row is filled with its own colour; a renderer of its own
// draws the gradient as two triangles with a colour at each corner.
void RenderTarget::Impl::ClearGradient(Color top, Color bottom) {
  if (surface) {
    FlushBatch();
    SDL_RenderFlush(renderer.get());
    const float last = float(std::max(surface->h - 1, 1));
    const RectInt area = VisiblePart({0, 0, width, height});
    for (int y = area.y; y < area.y + area.h; ++y) {
      const Color c = Color::Lerp(top, bottom, float(y) / last);
      FillSurfaceRow(y, area, SDL_MapRGBA(surface->format, c.R8(), c.G8(), c.B8(), 255));
    }
    return;
  }
  Clear(bottom);
  const SDL_Color t{top.R8(), top.G8(), top.B8(), 255}, b{bottom.R8(), bottom.G8(), bottom.B8(), 255};
  const float w = float(width), h = float(height);
  const std::array<SDL_Vertex, 4> corners{SDL_Vertex{{0, 0}, t, {0, 0}}, SDL_Vertex{{w, 0}, t, {0, 0}},
                                          SDL_Vertex{{w, h}, b, {0, 0}}, SDL_Vertex{{0, h}, b, {0, 0}}};
  static constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
  AddGeometry(nullptr, corners, kQuadIndices);
  FlushBatch();
}

// In a target 100 pixels high, a rectangle at y 10 with height 20 gets its SDL top at 70.
SDL_FRect RenderTarget::Impl::ToSdl(Rect r) const { return {r.x, float(height) - (r.y + r.h), r.w, r.h}; }

void RenderTarget::Impl::DrawImage(SDL_Texture* texture, const SDL_Rect* source, SDL_FRect destination,
                                   Color tint, int flip) {
  FlushBatch();
  // The modulation stays on the texture between draws, so it is set for every copy.
  SDL_SetTextureColorMod(texture, tint.R8(), tint.G8(), tint.B8());
  SDL_SetTextureAlphaMod(texture, tint.A8());
  // Copies without a flip stay off the software renderer's rotate-and-flip path.
  if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer.get(), texture, source, &destination);
  else SDL_RenderCopyExF(renderer.get(), texture, source, &destination, 0.0, nullptr, SDL_RendererFlip(flip));
}

void RenderTarget::Impl::DrawRect(const Texture* texture, Rect r, Rect uv, Color color, bool flipX, bool flipY) {
  // Wholly off the target, or not a number: nothing to draw, and its pixel
  // coordinates below need not fit an int.
  if (!(r.x < float(width) && r.x + r.w > 0.0f && r.y < float(height) && r.y + r.h > 0.0f)) return;
  if (!texture && surface) return FillRectInSurface(r, color);
  if (!texture) {
    FlushBatch();
    const SDL_FRect rect = ToSdl(r);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), color.R8(), color.G8(), color.B8(), color.A8());
    SDL_RenderFillRectF(renderer.get(), &rect);
    return;
  }
  if (!(r.w <= kMaxCopySide && r.h <= kMaxCopySide)) return DrawHugeRect(*texture, r, uv, color, flipX, flipY);
  const bool large = r.w * r.h > kMaxCopyTargets * float(width) * float(height);
  if (large && !(surface && IsFull(uv))) return DrawHugeRect(*texture, r, uv, color, flipX, flipY);
  Texture::Impl& t = texture->Internal();
  if (software && IsFull(uv)) {
    // A copy of the texture at the drawn size: an unscaled copy is the software renderer's fast path.
    const float x0 = std::round(r.x), x1 = std::round(r.x + r.w);
    const float y0 = std::round(r.y), y1 = std::round(r.y + r.h);
    const Texture::Impl::Tint tint{color.R8(), color.G8(), color.B8(), color.A8()};
    const RectInt drawn{int(x0), height - int(y1), int(x1 - x0), int(y1 - y0)};
    if (large) return BlendSampled(t, drawn, flipX, flipY, tint);
    const Texture::Impl::Form* form = t.GetTinted(renderer.get(), drawn.w, drawn.h, flipX, flipY, tint, bool(surface));
    const bool baked = form && form->tint == tint;
    if (surface) {
      if (!form) return BlendSampled(t, drawn, flipX, flipY, tint);
      return BlendCopy(*form, drawn.x, drawn.y, baked ? Texture::Impl::Tint{} : tint);
    }
    if (!form) return;
    DrawImage(form->texture.get(), nullptr, ToSdl({x0, y0, x1 - x0, y1 - y0}), baked ? Color::White() : color,
              SDL_FLIP_NONE);
    return;
  }
  SDL_Texture* native = t.Native(renderer.get());
  if (!native) return;
  const SDL_Rect source{int(std::lround(uv.x * t.width)), int(std::lround(uv.y * t.height)),
                        int(std::lround(uv.w * t.width)), int(std::lround(uv.h * t.height))};
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  DrawImage(native, &source, ToSdl(r), color, flip);
}

void RenderTarget::Impl::DrawHugeRect(const Texture& texture, Rect r, Rect uv, Color color, bool flipX, bool flipY) {
  // Only the part on the target is kept, and the texture coordinates follow the cut: a rectangle
  // 400 wide starting at x -100 is cut to start at 0, where u is 0.25 for an unflipped whole
  // texture.
  const float x0 = std::max(r.x, 0.0f), x1 = std::min(r.x + r.w, float(width));
  const float y0 = std::max(r.y, 0.0f), y1 = std::min(r.y + r.h, float(height));
  if (!(x0 < x1 && y0 < y1)) return;  // off the target, or not a number
  SDL_Texture* native = texture.Internal().Native(renderer.get());
  if (!native) return;
  // Texture coordinates of a point of the rectangle (y up); uv's y runs down from the texture's top.
  auto u = [&](float x) { return uv.x + (flipX ? (r.x + r.w - x) : (x - r.x)) / r.w * uv.w; };
  auto v = [&](float y) { return uv.y + (flipY ? (y - r.y) : (r.y + r.h - y)) / r.h * uv.h; };
  const SDL_Color tint{color.R8(), color.G8(), color.B8(), color.A8()};
  auto corner = [&](float x, float y) { return SDL_Vertex{{x, float(height) - y}, tint, {u(x), v(y)}}; };
  const std::array<SDL_Vertex, 4> corners{corner(x0, y0), corner(x1, y0), corner(x1, y1), corner(x0, y1)};
  static constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
  AddGeometry(native, corners, kQuadIndices);
}

void RenderTarget::Impl::AddGeometry(SDL_Texture* texture, std::span<const SDL_Vertex> added,
                                     std::span<const int> addedIndices) {
  // A batch holds one texture, null meaning plain colour, so a change sends what is waiting.
  if (texture != batchTexture) FlushBatch();
  batchTexture = texture;
  // Indices count from the start of their own draw and are shifted past the vertices already
  // waiting: after a first quad of four, 0, 1, 2 become 4, 5, 6.
  const int base = int(vertices.size());
  vertices.insert(vertices.end(), added.begin(), added.end());
  if (addedIndices.empty())
    for (int i = 0; i < int(added.size()); ++i) indices.push_back(base + i);
  else
    for (int i : addedIndices) indices.push_back(base + i);
}

void RenderTarget::Impl::FlushBatch() {
  if (indices.empty()) return;
  if (batchTexture) {
    SDL_SetTextureColorMod(batchTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(batchTexture, 255);
  } else {
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);  // plain colours blend by their alpha
  }
  SDL_RenderGeometry(renderer.get(), batchTexture, vertices.data(), int(vertices.size()), indices.data(),
                     int(indices.size()));
  vertices.clear();
  indices.clear();
  batchTexture = nullptr;
}

// Sends no geometry itself, so PushClip and PopClip flush before they change the stack.
void RenderTarget::Impl::ApplyClip() {
  if (!renderer) return;
  if (clips.empty()) {
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    return;
  }
  // The top entry is enough, since PushClip has already cut it to the clips below.
  const RectInt& c = clips.back();
  // SDL reads an empty clip as "no clip": an empty one becomes a pixel outside the target.
  const SDL_Rect rect = c.w > 0 && c.h > 0 ? SDL_Rect{c.x, height - (c.y + c.h), c.w, c.h} : SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer.get(), &rect);
}

void RenderTarget::Impl::ResetClips() {
  clips.clear();
  ApplyClip();
}

}  // namespace Engine
