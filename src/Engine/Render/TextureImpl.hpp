#pragma once
// The renderer's side of a Texture (internal to Render). The pixels stay in
// memory; each drawn form (a size and flips) is an SDL texture of the renderer
// that drew it, refreshed only where UpdateRect changed pixels since. Changed
// rectangles are kept apart (up to a few), so stamps scattered over a large
// picture upload their own texels, not the box around all of them.
//
// A form may carry a tint multiplied into its texels: a software renderer
// blends an untinted copy several times faster than one it must tint pixel by
// pixel. A tint is baked only once it has been asked for a few times at that
// size, so a fading element does not make a form per frame.
#include <cstdint>
#include <vector>

#include "Engine/Render/RenderTypes.hpp"
#include "Engine/Render/SdlHandles.hpp"
#include "Engine/Render/Texture.hpp"

namespace Engine {

struct Texture::Impl {
  // A tint as bytes; white leaves the texels as they are.
  struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Tint&) const = default;
    bool IsWhite() const { return r == 255 && g == 255 && b == 255 && a == 255; }
  };
  struct Form {
    int width, height;
    bool flipX, flipY;
    Tint tint;
    Sdl::TexturePtr texture;
    std::vector<RectInt> dirty;  // texels changed since the last upload (top-left origin)
    // A copy of a small form's texels (ARGB8888, rows top first), for drawing
    // it straight into a software surface; empty for larger forms.
    std::vector<Uint32> copy;
    unsigned long long lastUse;
  };

  Impl(int w, int h);
  ~Impl();

  int width;
  int height;
  std::vector<std::uint8_t> pixels;  // RGBA8, top row first

  // The SDL texture of this picture at the given drawn size and flips, up to date.
  // Null when the renderer cannot make it.
  SDL_Texture* Get(SDL_Renderer* renderer, int w, int h, bool flipX, bool flipY);
  SDL_Texture* Native(SDL_Renderer* renderer) { return Get(renderer, width, height, false, false); }
  // The same drawn with `tint`: a form with the tint baked in once it is asked
  // for steadily (then form->tint is the tint: draw it untinted), else the
  // plain form. Null when the renderer cannot make it.
  const Form* GetTinted(SDL_Renderer* renderer, int w, int h, bool flipX, bool flipY, Tint tint);
  void MarkDirty(RectInt texels);
  void ReleaseDevice();
  // Drawn texels sent to the device since the texture was made.
  long long UploadedTexels() const { return _uploadedTexels; }

  // Drops every SDL texture made for that renderer (before it is destroyed).
  static void ReleaseAllFor(SDL_Renderer* renderer);

 private:
  // A tint asked for at one size, not baked yet.
  struct TintRequest {
    int width, height;
    bool flipX, flipY;
    Tint tint;
    int count;
    unsigned long long lastUse;
  };
  Form* Find(int w, int h, bool flipX, bool flipY, Tint tint);
  Form* Make(int w, int h, bool flipX, bool flipY, Tint tint);
  Form* Use(Form& form);
  // True when this tint at this size has been asked for often enough to bake.
  bool ShouldBake(int w, int h, bool flipX, bool flipY, Tint tint);
  void Upload(Form& form);
  void UploadRect(Form& form, RectInt texels);

  SDL_Renderer* _owner = nullptr;
  std::vector<Form> _forms;
  std::vector<TintRequest> _tintRequests;
  unsigned long long _useClock = 0;
  long long _uploadedTexels = 0;
  std::vector<Uint32> _region;  // staging of one upload
  std::vector<std::size_t> _columns;  // byte offset of each uploaded column's source texel in its row
};

}  // namespace Engine
