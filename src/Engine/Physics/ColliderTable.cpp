/*
 * Hands out slots for colliders, reusing the most recently freed first, and tells successive
 * occupants apart by generation.
 */
#include "Engine/Physics/ColliderTable.hpp"

namespace Engine {

ColliderHandle ColliderTable::Acquire(Collider2D& collider) {
  std::uint32_t index;
  if (_free.empty()) {
    index = static_cast<std::uint32_t>(_slots.size());
    _slots.emplace_back();
  } else {
    index = _free.back();
    _free.pop_back();
  }
  _slots[index].collider = &collider;
  return {index, _slots[index].generation};
}

void ColliderTable::Release(ColliderHandle handle) {
  // Slots start at generation 1 and a default handle has 0, so releasing an empty handle, or the
  // same one twice, does nothing.
  if (!Resolve(handle)) return;
  Slot& slot = _slots[handle.index];
  slot.collider = nullptr;
  ++slot.generation;  // every handle to the old occupant is stale now
  _free.push_back(handle.index);
}

}  // namespace Engine
