#pragma once
// The ordered, duplicate-free list of non-owned listeners behind both game
// broadcasters. A walk goes over the list as it was when the walk began and
// skips listeners removed since, so listeners may register or remove others
// (or themselves) while a broadcast runs: none that stays registered is
// skipped or called twice.
#include <algorithm>
#include <vector>

namespace Tessel::Core {

template <typename Listener>
class ListenerList {
 public:
  void Clear() { _listeners.clear(); }

  void Add(Listener* listener) {
    if (!listener || Contains(listener)) return;
    _listeners.push_back(listener);
  }

  void Remove(Listener* listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it != _listeners.end()) _listeners.erase(it);
  }

  bool Contains(const Listener* listener) const {
    return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
  }

  int Count() const { return static_cast<int>(_listeners.size()); }

  template <typename F>
  void ForEach(F&& call) const {
    const std::vector<Listener*> snapshot = _listeners;
    for (Listener* listener : snapshot)
      if (Contains(listener)) call(*listener);
  }

 private:
  std::vector<Listener*> _listeners;
};

}  // namespace Tessel::Core
