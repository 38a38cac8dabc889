#pragma once
// Draw callbacks registered with the renderer, and the handle that keeps one
// registered: moving the handle moves the registration, destroying or Reset
// removes it. A handle may outlive the renderer; it then does nothing.
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class RenderTarget;

using DrawFn = std::function<void(RenderTarget&)>;

class DrawerList {
 public:
  struct Entry {
    int order;
    unsigned long long sequence;  // registration order breaks ties
    DrawFn draw;
  };

  class Handle {
   public:
    Handle() = default;
    Handle(const std::shared_ptr<DrawerList>& list, unsigned long long sequence) : _list(list), _sequence(sequence) {}
    ~Handle() { Reset(); }
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    void Reset();
    void SetOrder(int order);
    bool IsRegistered() const;

   private:
    std::weak_ptr<DrawerList> _list;
    unsigned long long _sequence = 0;
  };

  static Handle Add(const std::shared_ptr<DrawerList>& list, int order, DrawFn draw);
  void Remove(unsigned long long sequence);
  void SetOrder(unsigned long long sequence, int order);
  bool Contains(unsigned long long sequence) const;
  // The entries sorted by order, then registration.
  std::vector<Entry> Sorted() const;

 private:
  std::vector<Entry> _entries;
  unsigned long long _next = 1;
};

using DrawerHandle = DrawerList::Handle;

}  // namespace Engine
