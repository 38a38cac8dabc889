#pragma once
// Multicast event with delegate semantics:
// - subscribers run in subscription order; one added twice runs twice;
// - Remove takes away one subscription (the last one added that matches);
// - Invoke walks a snapshot, so subscribers may add or remove during the call
//   (changes apply from the next Invoke).
//
// No subscriber is called after it is gone:
// - a member subscription of an object that has a life (a component or a
//   scene object: EventLifeOf finds it) is dropped when that object is
//   destroyed, even if it never removed itself;
// - Connect returns a Connection, a move-only handle that removes its
//   subscription when it is destroyed or disconnected. Keep it as a member
//   of the subscriber and the subscription cannot outlive it. An event that
//   goes first, or is cleared, leaves its connections harmlessly empty.
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Returned by Event::Add for callables; pass it back to Remove.
struct EventToken {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// The subscription of one Connect, removed when this handle goes.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  Connection(Connection&& other) noexcept
      : _life(std::move(other._life)),
        _event(std::move(other._event)),
        _remove(std::exchange(other._remove, nullptr)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      _life = std::move(other._life);
      _event = std::move(other._event);
      _remove = std::exchange(other._remove, nullptr);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  // The subscription is not called again, not even by an Invoke under way.
  void Disconnect() {
    _life.reset();
    _event.reset();
    if (_remove) std::exchange(_remove, nullptr)();
  }
  // True while the subscription is held: not disconnected, and its event
  // neither gone nor cleared.
  bool Connected() const { return _life != nullptr && !_event.expired(); }

 private:
  template <typename... Args>
  friend class Event;
  Connection(std::shared_ptr<const void> life, std::weak_ptr<const void> event, std::function<void()> remove)
      : _life(std::move(life)), _event(std::move(event)), _remove(std::move(remove)) {}

  std::shared_ptr<const void> _life;
  std::weak_ptr<const void> _event;  // the event's subscriptions while they last
  std::function<void()> _remove;
};

// The Connection a listener object keeps of its own subscription. A copy or a
// move of the listener starts without one: a subscription calls the object it
// was made for, and goes with that object.
class OwnConnection {
 public:
  OwnConnection() = default;
  OwnConnection(const OwnConnection&) {}
  OwnConnection& operator=(const OwnConnection&) { return *this; }

  Connection connection;
};

namespace detail {
// Whether the subscriber type has a life that EventLifeOf (found next to the
// type, e.g. for components) hands out as a weak pointer.
template <typename T>
concept HasEventLife = requires(const T& t) {
  { EventLifeOf(t) } -> std::convertible_to<std::weak_ptr<const void>>;
};
}  // namespace detail

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // A copy has the same subscriptions, from then on apart from the original's.
  Event(const Event& other) : _core(other._core ? std::make_shared<Core>(*other._core) : nullptr) {}
  Event& operator=(const Event& other) {
    if (this != &other) _core = other._core ? std::make_shared<Core>(*other._core) : nullptr;
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  template <typename T>
  void Add(T* object, void (T::*member)(Args...)) {
    Subscription s{NextId(), object, KeyOf(member), Bind(object, member), {}, false};
    if constexpr (detail::HasEventLife<T>) {
      s.life = EventLifeOf(*object);
      s.guarded = true;
    }
    Mutate([&](List& list) { list.push_back(std::move(s)); });
  }

  template <typename T>
  void Remove(T* object, void (T::*member)(Args...)) {
    const Key key = KeyOf(member);
    RemoveLast([&](const Subscription& s) { return s.object == object && s.key == key; });
  }

  EventToken Add(Handler handler) {
    EventToken token{NextId()};
    Mutate([&](List& list) { list.push_back({token.id, nullptr, Key{}, std::move(handler), {}, false}); });
    return token;
  }

  void Remove(EventToken token) {
    RemoveLast([&](const Subscription& s) { return s.id == token.id; });
  }

  Connection Connect(Handler handler) {
    auto life = std::make_shared<const bool>(true);
    const std::uint64_t id = NextId();
    Mutate([&](List& list) { list.push_back({id, nullptr, Key{}, std::move(handler), life, true}); });
    std::weak_ptr<Core> core = _core;
    return Connection(std::move(life), core, [core, id] {
      if (auto live = core.lock()) RemoveFrom(*live, [id](const Subscription& s) { return s.id == id; });
    });
  }

  template <typename T>
  Connection Connect(T* object, void (T::*member)(Args...)) {
    return Connect(Bind(object, member));
  }

  void Invoke(Args... args) const {
    if (!_core) return;
    const std::shared_ptr<const List> snapshot = _core->list;
    if (!snapshot) return;
    for (const Subscription& s : *snapshot)
      if (s.Live()) s.handler(args...);
  }

  bool HasListeners() const { return ListenerCount() > 0; }
  std::size_t ListenerCount() const {
    std::size_t count = 0;
    if (_core && _core->list)
      for (const Subscription& s : *_core->list) count += s.Live() ? 1 : 0;
    return count;
  }
  void Clear() { _core.reset(); }

 private:
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Subscription {
    std::uint64_t id;
    const void* object;
    Key key;
    Handler handler;
    std::weak_ptr<const void> life;  // of the subscriber or of its Connection
    bool guarded;
    bool Live() const { return !guarded || !life.expired(); }
  };
  using List = std::vector<Subscription>;
  // Held apart from the event so that connections can find it while it lives.
  struct Core {
    std::shared_ptr<const List> list;
  };

  template <typename T>
  static Handler Bind(T* object, void (T::*member)(Args...)) {
    return [object, member](Args... args) { (object->*member)(args...); };
  }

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

  // Copy-on-write: a running Invoke keeps the list it started with. Gone
  // subscribers are dropped on the way.
  template <typename F>
  static void MutateIn(Core& core, F&& change) {
    auto next = std::make_shared<List>();
    if (core.list)
      for (const Subscription& s : *core.list)
        if (s.Live()) next->push_back(s);
    change(*next);
    core.list = std::move(next);
  }

  template <typename F>
  void Mutate(F&& change) {
    if (!_core) _core = std::make_shared<Core>();
    MutateIn(*_core, std::forward<F>(change));
  }

  template <typename P>
  static void RemoveFrom(Core& core, P&& matches) {
    if (!core.list) return;
    for (auto it = core.list->rbegin(); it != core.list->rend(); ++it) {
      if (!matches(*it)) continue;
      const Subscription* target = &*it;
      MutateIn(core, [&](List& list) {
        std::erase_if(list, [&](const Subscription& s) { return s.id == target->id; });
      });
      return;
    }
  }

  template <typename P>
  void RemoveLast(P&& matches) {
    if (_core) RemoveFrom(*_core, std::forward<P>(matches));
  }

  std::shared_ptr<Core> _core;
};

}  // namespace Engine
