#pragma once
// Internal to the physics world. Colliders with a shape hold a handle here;
// queued events name colliders by handle, so an event about a collider that
// was disabled (or destroyed) since resolves to nothing.
#include <cstdint>
#include <vector>

#include "Engine/Physics/Collider2D.hpp"

namespace Engine {

class ColliderTable {
 public:
  ColliderHandle Acquire(Collider2D& collider);
  void Release(ColliderHandle handle);
  Collider2D* Resolve(ColliderHandle handle) const {
    if (handle.index >= _slots.size()) return nullptr;
    const Slot& slot = _slots[handle.index];
    return slot.generation == handle.generation ? slot.collider : nullptr;
  }

 private:
  struct Slot {
    Collider2D* collider = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> _slots;
  std::vector<std::uint32_t> _free;
};

}  // namespace Engine
