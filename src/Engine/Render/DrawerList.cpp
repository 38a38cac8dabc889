/*
 * Keeps draw callbacks in registration order, each known by a sequence number that its handle
 * holds. Handles reach the list through a weak pointer and change it by that number, so calls on
 * an empty handle, or after the list is gone, have no effect.
 */
#include "Engine/Render/DrawerList.hpp"

#include <algorithm>
#include <utility>

namespace Engine {

DrawerList::Handle::Handle(Handle&& other) noexcept
    : _list(std::move(other._list)), _sequence(std::exchange(other._sequence, 0)) {}

DrawerList::Handle& DrawerList::Handle::operator=(Handle&& other) noexcept {
  if (this != &other) {
    // Gives up the registration held so far, which would otherwise stay in the list with no handle
    // to remove it.
    Reset();
    _list = std::move(other._list);
    _sequence = std::exchange(other._sequence, 0);
  }
  return *this;
}

void DrawerList::Handle::Reset() {
  if (auto list = _list.lock()) list->Remove(_sequence);
  _list.reset();
  _sequence = 0;
}

void DrawerList::Handle::SetOrder(int order) {
  if (auto list = _list.lock()) list->SetOrder(_sequence, order);
}

bool DrawerList::Handle::IsRegistered() const {
  auto list = _list.lock();
  return list && list->Contains(_sequence);
}

DrawerList::Handle DrawerList::Add(const std::shared_ptr<DrawerList>& list, int order, DrawFn draw) {
  // Numbers start at 1 and are not reused, so the 0 of an empty handle matches no entry.
  const unsigned long long sequence = list->_next++;
  list->_entries.push_back({order, sequence, std::move(draw)});
  return Handle(list, sequence);
}

void DrawerList::Remove(unsigned long long sequence) {
  std::erase_if(_entries, [&](const Entry& e) { return e.sequence == sequence; });
}

void DrawerList::SetOrder(unsigned long long sequence, int order) {
  for (Entry& e : _entries)
    if (e.sequence == sequence) e.order = order;
}

bool DrawerList::Contains(unsigned long long sequence) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.sequence == sequence; });
}

std::vector<DrawerList::Entry> DrawerList::Sorted() const {
  // A copy, so callers can go through it while callbacks add or remove entries.
  std::vector<Entry> sorted = _entries;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  return sorted;
}

}  // namespace Engine
