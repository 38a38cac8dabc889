#pragma once
// The collider that follows a picture's opaque pixels. The picture is cut into
// square cells of square blocks; a block is solid when at least half of its
// pixels are opaque, so the collider's edge runs where the picture's does and
// specks too small to see do not stop a ball. A cell with solid blocks
// carries boxes that cover them, on a static body of its own
// (PixelCellCollider2D on the picture's object). A stamp marks the rectangle
// it changed; Update looks again at the blocks there and rebuilds only the
// cells where a block changed. Each cell's body follows the object like any
// collider's; the boxes are built for the object's scale at that moment.
// The cells form one contact group: a ball meets the picture once, wherever
// it crosses from cell to cell and however often the cells are rebuilt, and
// a query reports the picture once.
#include <cstdint>
#include <vector>

#include "Engine/Pixels/BlockRectangles.hpp"
#include "Engine/Pixels/PixelCellCollider2D.hpp"
#include "Engine/Pixels/PictureFrame.hpp"
#include "Engine/Pixels/PixelPicture.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Engine {

class GameObject;

struct PixelColliderLayout {
  int cellPixels = 0;   // side of a cell; rounded to whole blocks, at least 1 and at most 64 of them
  int blockPixels = 0;  // the collider's resolution; 1 to PixelPicture::kMaxSide
};

class PixelCollider {
 public:
  PixelCollider() = default;
  ~PixelCollider();
  PixelCollider(const PixelCollider&) = delete;
  PixelCollider& operator=(const PixelCollider&) = delete;

  // Lays the cells over the picture on object (the cells made before go) and
  // builds them all when `on`.
  void Build(GameObject& object, const PixelPicture& picture, const PictureFrame& frame, PixelColliderLayout layout,
             bool on);
  // Destroys the cells (deferred, like every destroy).
  void Clear();
  // Cells exist and are built only while on.
  void SetOn(bool on);

  void MarkChanged(const PixelRect& rect) { _changed.push_back(rect); }
  // Rebuilds the cells whose blocks the pixels marked since the last call changed.
  void Update(const PixelPicture& picture);
  // Rebuilds every cell (after the object's scale changed).
  void RebuildAll();

  int CellsX() const { return _cellsX; }
  int CellsY() const { return _cellsY; }
  const PixelCellCollider2D* Cell(int x, int y) const { return _cells[y * _cellsX + x].Get(); }
  int BoxCount() const;
  // How many times a cell was built since Build (a measure of the work stamps cause).
  long long CellBuilds() const { return _cellBuilds; }
  // The contact group its cells share.
  ContactGroup Group() const { return _group; }

 private:
  // Looks again at the blocks of rect and marks the cells where one changed.
  void Refresh(const PixelPicture& picture, const PixelRect& rect);
  bool RefreshBlock(const PixelPicture& picture, int x, int y);
  void BuildCell(int index);
  // The cell's boxes into _boxes.
  void CoverCell(int cellX, int cellY);

  GameObject* _object = nullptr;
  const ContactGroup _group = ContactGroup::New();
  PixelColliderLayout _layout;
  PictureFrame _frame;
  bool _on = false;
  int _blocksX = 0, _blocksY = 0, _blocksPerCell = 1, _cellsX = 0, _cellsY = 0;
  std::vector<std::uint8_t> _solid;  // per block: at least half opaque
  std::vector<Ref<PixelCellCollider2D>> _cells;  // empty until a cell first has boxes
  std::vector<std::uint8_t> _cellMarked;
  std::vector<int> _markedCells;
  std::vector<PixelRect> _changed;
  long long _cellBuilds = 0;
  std::vector<BlockRect> _rects;  // scratch of CoverCell
  std::vector<LocalBox> _boxes;
};

}  // namespace Engine
