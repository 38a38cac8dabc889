#pragma once
// Multicast event with delegate semantics:
// - subscribers run in subscription order; one added twice runs twice;
// - Remove takes away one subscription (the last one added that matches);
// - Invoke walks a snapshot, so subscribers may add or remove during the call
//   (changes apply from the next Invoke).
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Returned by Event::Add for callables; pass it back to Remove.
struct EventToken {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  template <typename T>
  void Add(T* object, void (T::*member)(Args...)) {
    Mutate([&](List& list) {
      list.push_back({NextId(), object, KeyOf(member), [object, member](Args... args) {
                        (object->*member)(args...);
                      }});
    });
  }

  template <typename T>
  void Remove(T* object, void (T::*member)(Args...)) {
    const Key key = KeyOf(member);
    RemoveLast([&](const Subscription& s) { return s.object == object && s.key == key; });
  }

  EventToken Add(Handler handler) {
    EventToken token{NextId()};
    Mutate([&](List& list) { list.push_back({token.id, nullptr, Key{}, std::move(handler)}); });
    return token;
  }

  void Remove(EventToken token) {
    RemoveLast([&](const Subscription& s) { return s.id == token.id; });
  }

  void Invoke(Args... args) const {
    const std::shared_ptr<const List> snapshot = _list;
    if (!snapshot) return;
    for (const Subscription& s : *snapshot) s.handler(args...);
  }

  bool HasListeners() const { return _list && !_list->empty(); }
  std::size_t ListenerCount() const { return _list ? _list->size() : 0; }
  void Clear() { _list.reset(); }

 private:
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Subscription {
    std::uint64_t id;
    const void* object;
    Key key;
    Handler handler;
  };
  using List = std::vector<Subscription>;

  template <typename M>
  static Key KeyOf(M member) {
    static_assert(sizeof(M) <= sizeof(Key), "member pointer larger than expected");
    Key key{};
    std::memcpy(key.data(), &member, sizeof(M));
    return key;
  }

  static std::uint64_t NextId() {
    static std::uint64_t next = 0;
    return ++next;
  }

  // Copy-on-write: a running Invoke keeps the list it started with.
  template <typename F>
  void Mutate(F&& change) {
    auto next = _list ? std::make_shared<List>(*_list) : std::make_shared<List>();
    change(*next);
    _list = std::move(next);
  }

  template <typename P>
  void RemoveLast(P&& matches) {
    if (!_list) return;
    for (auto it = _list->rbegin(); it != _list->rend(); ++it) {
      if (!matches(*it)) continue;
      const auto index = static_cast<std::size_t>(std::distance(it, _list->rend()) - 1);
      Mutate([&](List& list) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(index)); });
      return;
    }
  }

  std::shared_ptr<const List> _list;
};

}  // namespace Engine
