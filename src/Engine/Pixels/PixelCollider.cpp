/*
 * Turns a picture's alpha into boxes in three stages: pixels to solid blocks, blocks to row masks,
 * masks to rectangles in local units. Marked rectangles wait until Update, which first refreshes
 * all their blocks and then rebuilds each affected cell once, however many stamps touched it.
 * Build must come first, since it sets the layout and the object that the cells are added to.
 */
#include "Engine/Pixels/PixelCollider.hpp"

#include <algorithm>
#include <cstring>

#include <glm/common.hpp>

#include "Engine/Scene/GameObject.hpp"

namespace Engine {

namespace {

// How many of n alpha bytes are opaque (alpha >= 128: the top bit), eight at a time.
int OpaqueIn(const std::uint8_t* alpha, int n) {
  constexpr std::uint64_t TopBits = 0x8080808080808080ull, Ones = 0x0101010101010101ull;
  int count = 0, i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, alpha + i, 8);
    // Each byte becomes 0 or 1, and the multiplication gathers their sum in the highest byte. The
    // sum is at most 8, so no carry spoils it.
    count += static_cast<int>((((word & TopBits) >> 7) * Ones) >> 56);  // the sum of the eight top bits
  }
  for (; i < n; ++i) count += alpha[i] >> 7;
  return count;
}

}  // namespace

PixelCollider::~PixelCollider() = default;

void PixelCollider::Build(GameObject& object, const PixelPicture& picture, const PictureFrame& frame,
                          PixelColliderLayout layout, bool on) {
  Clear();
  _object = &object;
  _on = on;
  _frame = frame;
  _layout = layout;
  _layout.blockPixels = std::clamp(layout.blockPixels, 1, PixelPicture::kMaxSide);
  // At most 64 blocks, because CoverCell packs a row of a cell into one 64-bit mask. Cells of 100
  // pixels with blocks of 16 become 6 blocks, so 96 pixels.
  _blocksPerCell = std::clamp(layout.cellPixels / _layout.blockPixels, 1, 64);
  _layout.cellPixels = _blocksPerCell * _layout.blockPixels;
  // Rounded up so the edges are covered: 1000 pixels in blocks of 16 make 63 blocks, the last 8
  // pixels wide, and at 16 blocks a cell that is 4 cells.
  _blocksX = (picture.Width() + _layout.blockPixels - 1) / _layout.blockPixels;
  _blocksY = (picture.Height() + _layout.blockPixels - 1) / _layout.blockPixels;
  _cellsX = (_blocksX + _blocksPerCell - 1) / _blocksPerCell;
  _cellsY = (_blocksY + _blocksPerCell - 1) / _blocksPerCell;
  // All blocks start as not solid, so the first Update marks just the cells that hold a solid
  // block.
  _solid.assign(static_cast<std::size_t>(_blocksX) * _blocksY, 0);
  _cells.assign(static_cast<std::size_t>(_cellsX) * _cellsY, nullptr);
  _cellMarked.assign(_cells.size(), 0);
  _markedCells.clear();
  _cellBuilds = 0;
  MarkChanged({0, 0, picture.Width(), picture.Height()});
  Update(picture);
}

void PixelCollider::Clear() {
  for (const Ref<PixelCellCollider2D>& cell : _cells)
    if (cell) GameObject::Destroy(cell.Get());
  _cells.clear();
  _solid.clear();
  _cellMarked.clear();
  _markedCells.clear();
  _changed.clear();
  _cellsX = _cellsY = _blocksX = _blocksY = 0;
}

void PixelCollider::SetOn(bool on) {
  // Each cell is handed its own boxes back, which compare equal, so only its enabled state
  // changes.
  if (_on == on) return;
  _on = on;
  for (const Ref<PixelCellCollider2D>& cell : _cells)
    if (cell) cell->SetBoxes(cell->Boxes(), on);
}

bool PixelCollider::RefreshBlock(const PixelPicture& picture, int x, int y) {
  const int x0 = x * _layout.blockPixels, x1 = std::min(x0 + _layout.blockPixels, picture.Width());
  const int y0 = y * _layout.blockPixels, y1 = std::min(y0 + _layout.blockPixels, picture.Height());
  int opaque = 0;
  for (int row = y0; row < y1; ++row) opaque += OpaqueIn(picture.Alpha() + picture.IndexOf(x0, row), x1 - x0);
  // Measured against the block's real size, as blocks at the right and bottom edges may be
  // cropped: one of 8 x 16 pixels is solid from 64 opaque pixels. Doubling the count avoids
  // rounding, so 9 pixels need 5.
  const std::uint8_t solid = 2 * opaque >= (x1 - x0) * (y1 - y0);
  std::uint8_t& kept = _solid[static_cast<std::size_t>(y) * _blocksX + x];
  if (kept == solid) return false;
  kept = solid;
  return true;
}

void PixelCollider::Refresh(const PixelPicture& picture, const PixelRect& rect) {
  // After Clear there are no blocks to look at.
  if (rect.Empty() || _solid.empty()) return;
  const int bp = _layout.blockPixels;
  // Rounded outwards to whole blocks and kept inside the grid. With blocks of 16, pixels 30 to 33
  // (end excluded) give bx0 = 1 and bx1 = 3, so blocks 1 and 2.
  const int bx0 = std::max(rect.x0, 0) / bp, bx1 = std::min((rect.x1 + bp - 1) / bp, _blocksX);
  const int by0 = std::max(rect.y0, 0) / bp, by1 = std::min((rect.y1 + bp - 1) / bp, _blocksY);
  for (int by = by0; by < by1; ++by)
    for (int bx = bx0; bx < bx1; ++bx) {
      if (!RefreshBlock(picture, bx, by)) continue;
      const int cell = (by / _blocksPerCell) * _cellsX + bx / _blocksPerCell;
      // The flag keeps a cell from being listed twice when several of its blocks change.
      if (_cellMarked[cell]) continue;
      _cellMarked[cell] = 1;
      _markedCells.push_back(cell);
    }
}

void PixelCollider::Update(const PixelPicture& picture) {
  for (const PixelRect& rect : _changed) Refresh(picture, rect);
  _changed.clear();
  for (int cell : _markedCells) {
    _cellMarked[cell] = 0;
    BuildCell(cell);
  }
  _markedCells.clear();
}

void PixelCollider::RebuildAll() {
  // Cells that are off have no body to remake; they build their shape when enabled.
  for (const Ref<PixelCellCollider2D>& cell : _cells)
    if (cell && cell->IsActiveAndEnabled()) cell->Rebuild();
}

void PixelCollider::BuildCell(int index) {
  CoverCell(index % _cellsX, index / _cellsX);
  Ref<PixelCellCollider2D>& cell = _cells[index];
  if (!cell) {
    // A cell that has never had a solid block gets no component.
    if (_boxes.empty()) return;
    auto made = std::make_unique<PixelCellCollider2D>();
    made->SetEnabled(false);  // built below, once it has its boxes
    // The group is set before the component joins the object, so its first body already carries
    // it.
    made->SetContactGroup(_group);
    cell = static_cast<PixelCellCollider2D*>(_object->AddComponent(std::move(made)));
  }
  // Counts only the calls that made, remade or removed a body.
  if (cell->SetBoxes(_boxes, _on)) ++_cellBuilds;
}

void PixelCollider::CoverCell(int cellX, int cellY) {
  const int bx0 = cellX * _blocksPerCell, bx1 = std::min(bx0 + _blocksPerCell, _blocksX);
  const int by0 = cellY * _blocksPerCell, by1 = std::min(by0 + _blocksPerCell, _blocksY);
  std::uint64_t rows[64];
  for (int by = by0; by < by1; ++by) {
    std::uint64_t bits = 0;
    const std::uint8_t* solid = &_solid[static_cast<std::size_t>(by) * _blocksX + bx0];
    // Solid values are 0 or 1, so each fills one bit. Blocks 1, 1, 0, 1 give the mask 11, whose
    // runs are columns 0 to 2 and 3 to 4, ends excluded.
    for (int i = 0; i < bx1 - bx0; ++i) bits |= std::uint64_t{solid[i]} << i;
    rows[by - by0] = bits;
  }
  CoverWithRectangles(std::span<const std::uint64_t>(rows, static_cast<std::size_t>(by1 - by0)), _rects);
  // Block corners in pixels, then local units (y turns over: the bottom row is the low edge).
  const glm::vec2 block(static_cast<float>(_layout.blockPixels));
  _boxes.clear();
  for (const BlockRect& r : _rects) {
    const glm::vec2 topLeft = glm::vec2(bx0 + r.x0, by0 + r.y0) * block;
    // Cut to the picture's size, so in a picture 1000 pixels wide the last box ends at 1000 and
    // not at 1008.
    const glm::vec2 bottomRight = glm::min(glm::vec2(bx0 + r.x1, by0 + r.y1) * block, _frame.size);
    const glm::vec2 a = _frame.ToLocal(topLeft), b = _frame.ToLocal(bottomRight);
    // ToLocal turns y over, so the top left corner has the larger y; min and max put the corners
    // in order.
    _boxes.push_back({glm::min(a, b), glm::max(a, b)});
  }
}

int PixelCollider::BoxCount() const {
  int count = 0;
  for (const Ref<PixelCellCollider2D>& cell : _cells)
    if (cell && cell->IsActiveAndEnabled()) count += static_cast<int>(cell->Boxes().size());
  return count;
}

}  // namespace Engine
