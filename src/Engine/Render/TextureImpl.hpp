#pragma once
// The renderer's side of a Texture (internal to Render). The pixels stay in
// memory; each drawn form (a size and flips) is an SDL texture of the renderer
// that drew it or, for a renderer drawing into an offscreen surface, a copy of
// its texels blended straight into the surface. A form is refreshed only where
// UpdateRect changed pixels since. Changed rectangles are kept apart (up to a
// few), so stamps scattered over a large picture upload their own texels, not
// the box around all of them.
//
// A form may carry a tint multiplied into its texels, once that tint has been
// asked for a few times at that size; until then the tint is applied as the
// form is drawn, so a fading element does not make a form per frame. Larger
// sizes get a form once asked for twice: a texture growing or pulsing is
// sampled where it shows instead (RenderTarget::Impl::BlendSampled).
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
    Sdl::TexturePtr texture;  // made only when the renderer itself draws the form
    std::vector<RectInt> dirty;  // texels changed since the last upload (top-left origin)
    // A copy of the form's texels (ARGB8888, rows top first), for drawing it
    // straight into an offscreen surface; empty for forms only the renderer draws.
    std::vector<Uint32> copy;
    unsigned long long lastUse;
  };

  Impl(int w, int h);
  ~Impl();

  int width;
  int height;
  std::vector<std::uint8_t> pixels;  // RGBA8, top row first
  const std::uint64_t id;     // unique for the run: a texture made where another was freed is another
  std::uint64_t version = 0;  // how many times its pixels changed

  // The SDL texture of this picture at the given drawn size and flips, up to date.
  // Null when the renderer cannot make it.
  SDL_Texture* Get(SDL_Renderer* renderer, int w, int h, bool flipX, bool flipY);
  SDL_Texture* Native(SDL_Renderer* renderer) { return Get(renderer, width, height, false, false); }
  // The same drawn with `tint`: a form with the tint baked in once it is asked
  // for steadily (then form->tint is the tint: draw it untinted), else the
  // plain form, with a copy of its texels to tint as it is drawn. Null when the
  // renderer cannot make it. A caller drawing into a surface itself
  // (intoSurface) gets forms with copies of their texels and no SDL texture,
  // and null for a larger size asked for the first time: it may sample the
  // texels instead.
  const Form* GetTinted(SDL_Renderer* renderer, int w, int h, bool flipX, bool flipY, Tint tint, bool intoSurface);
  void MarkDirty(RectInt texels);
  void ReleaseDevice();
  // Drawn texels sent to the device since the texture was made.
  long long UploadedTexels() const { return _uploadedTexels; }

  // A texel of `pixels` (RGBA8) as a form holds it (ARGB8888).
  static Uint32 ToArgb(const std::uint8_t* rgba) {
    return Uint32(rgba[3]) << 24 | Uint32(rgba[0]) << 16 | Uint32(rgba[1]) << 8 | rgba[2];
  }
  // The source texel that drawn pixel i of `drawn` samples from `source` (nearest, centre of the pixel).
  static int SourceIndex(int i, int source, int drawn, bool flip);

  // Drops every SDL texture made for that renderer (before it is destroyed).
  static void ReleaseAllFor(SDL_Renderer* renderer);

 private:
  // A size (with a tint) asked for, without a form of its own yet.
  struct Request {
    int width, height;
    bool flipX, flipY;
    Tint tint;
    int count;
    unsigned long long lastUse;
  };
  Form* Find(int w, int h, bool flipX, bool flipY, Tint tint);
  Form* Make(int w, int h, bool flipX, bool flipY, Tint tint, bool copyOnly);
  bool MakeTexture(Form& form);  // false when the renderer cannot
  void TakeOwner(SDL_Renderer* renderer);  // forms of another renderer go
  Form* Use(Form& form);
  void KeepCopy(Form& form);  // from the next upload on, a whole one
  // How many times this size and tint has been asked for among the recent requests, this one included.
  int Asked(std::vector<Request>& requests, int w, int h, bool flipX, bool flipY, Tint tint);
  void Upload(Form& form);
  void UploadRect(Form& form, RectInt texels);

  SDL_Renderer* _owner = nullptr;
  std::vector<Form> _forms;
  std::vector<Request> _tintRequests;  // tints to bake
  std::vector<Request> _sizeRequests;  // sizes to make forms of
  unsigned long long _useClock = 0;
  long long _uploadedTexels = 0;
  std::vector<Uint32> _region;  // staging of one upload
  std::vector<std::size_t> _columns;  // byte offset of each uploaded column's source texel in its row
};

}  // namespace Engine
