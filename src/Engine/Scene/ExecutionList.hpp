#pragma once
// Components in execution-priority order (lower first; equal priorities in
// hierarchy order, as first activated). Safe to change while it
// is walked: additions wait for the next walk, removals are skipped at once.
#include <vector>

namespace Engine {

class Component;

class ExecutionList {
 public:
  // slot is the member of Component where this list keeps its index.
  explicit ExecutionList(int Component::*slot) : _slot(slot) {}

  void Add(Component& component);
  void Remove(Component& component);
  bool Contains(const Component& component) const;
  bool Empty();

  template <typename F>
  void ForEach(F&& visit) {
    Settle();
    ++_walking;
    const std::size_t count = _items.size();
    for (std::size_t i = 0; i < count; ++i)
      if (Component* c = _items[i]) visit(*c);
    --_walking;
  }

 private:
  void Settle();
  static int PendingSlot(std::size_t index) { return -static_cast<int>(index) - 2; }

  int Component::*_slot;
  std::vector<Component*> _items;
  std::vector<Component*> _pending;
  int _walking = 0;
  bool _hasHoles = false;
};

}  // namespace Engine
