/*
 * Keeps components sorted by priority, then by _sequence, while hooks add and remove them in the
 * middle of a walk. Add queues in _pending, Remove leaves a null hole, and Settle folds both into
 * _items once no walk is running. The component's own slot field holds its place, so removal needs
 * no search.
 */
#include "Engine/Scene/ExecutionList.hpp"

#include <algorithm>

#include "Engine/Scene/Component.hpp"

namespace Engine {

void ExecutionList::Add(Component& component) {
  if (component.*_slot != -1) return;
  component.*_slot = PendingSlot(_pending.size());
  _pending.push_back(&component);
}

void ExecutionList::Remove(Component& component) {
  const int slot = component.*_slot;
  // A slot of 3 means _items[3], -1 not listed, -2 _pending[0] and -5 _pending[3].
  if (slot >= 0) {
    _items[static_cast<std::size_t>(slot)] = nullptr;
    _hasHoles = true;
  } else if (slot <= -2) {
    _pending[static_cast<std::size_t>(-slot - 2)] = nullptr;
  }
  component.*_slot = -1;
}

bool ExecutionList::Contains(const Component& component) const { return component.*_slot != -1; }

bool ExecutionList::Empty() {
  Settle();
  return _items.empty();
}

void ExecutionList::Settle() {
  if (_walking > 0 || (!_hasHoles && _pending.empty())) return;
  std::erase(_items, nullptr);
  std::erase(_pending, nullptr);
  _hasHoles = false;
  if (!_pending.empty()) {
    auto byOrder = [](const Component* a, const Component* b) {
      if (a->ExecutionPriority() != b->ExecutionPriority()) return a->ExecutionPriority() < b->ExecutionPriority();
      return a->_sequence < b->_sequence;
    };
    std::sort(_pending.begin(), _pending.end(), byOrder);
    std::vector<Component*> merged;
    merged.reserve(_items.size() + _pending.size());
    std::merge(_items.begin(), _items.end(), _pending.begin(), _pending.end(), std::back_inserter(merged),
               byOrder);
    _items = std::move(merged);
    _pending.clear();
  }
  // Erasing and merging move entries, so every slot is rewritten; a pending one turns from
  // negative to its real index here.
  for (std::size_t i = 0; i < _items.size(); ++i) _items[i]->*_slot = static_cast<int>(i);
}

}  // namespace Engine
