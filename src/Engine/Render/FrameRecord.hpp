#pragma once
// The drawing of one frame kept instead of done (internal to Render): each
// call of the RenderTarget, its arguments resolved to screen pixels, with a
// hash of each call (textures by identity and by how often their pixels
// changed) and the screen rectangle it may touch. Compared with the frame
// before, it says what part of the picture can have changed: nothing when
// every call is as it was, else the rectangle around the calls that differ.
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Render/RenderTypes.hpp"

namespace Engine {

class Texture;

class FrameRecord {
 public:
  struct Command {
    enum class Kind : std::uint8_t { Rect, Geometry, Clear, Gradient, PushClip, PopClip };
    Kind kind = Kind::Clear;
    bool flipX = false, flipY = false;
    const Texture* texture = nullptr;
    Engine::Rect rect, uv;  // Rect: where on screen, and the part of the texture
    Color color, bottom;    // Rect: the tint; Clear: the colour; Gradient: top and bottom
    RectInt clip;           // PushClip
    std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  // Geometry
  };
  // What changed between two frames, in screen pixels (y up).
  struct Change {
    bool any = false;
    bool whole = false;  // else only `part`
    RectInt part;
  };

  // Starts a new frame of the given target size and layout (a count the
  // target moves on whenever its surface or its place in the window changes).
  void Begin(int width, int height, std::uint64_t layout);
  void AddRect(const Texture* texture, Engine::Rect screenRect, Engine::Rect uv, Color color, bool flipX, bool flipY);
  void AddGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
  void AddClear(Color color);
  void AddGradient(Color top, Color bottom);
  void AddPushClip(RectInt screenRect);
  void AddPopClip();

  const std::vector<Command>& Commands() const { return _commands; }
  std::span<const Vertex> VerticesOf(const Command& geometry) const;
  std::span<const int> IndicesOf(const Command& geometry) const;
  // What this frame changes of the picture `shown` left (null: none is known).
  Change ChangesFrom(const FrameRecord* shown) const;

 private:
  Command& Add(Command::Kind kind);
  // Ends the command added last: it may touch `bounds`, or the whole target.
  void Finish(Engine::Rect bounds, bool whole = false);
  void Mix(std::uint64_t word);
  void Mix(float value);
  void Mix(Color color);
  void Mix(const Texture* texture);

  int _width = 0, _height = 0;
  std::uint64_t _layout = 0;
  std::vector<Command> _commands;
  std::vector<std::uint64_t> _hashes;  // of each command
  std::vector<Engine::Rect> _bounds;   // of each command; w < 0: the whole target
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  std::uint64_t _hash = 0;  // of the command being added
};

}  // namespace Engine
