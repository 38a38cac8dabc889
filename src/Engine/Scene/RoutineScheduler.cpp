/*
 * Drives coroutines from a vector of entries: Start runs the first segment at once, ResumeAll
 * resumes those that are due, and stopped or finished ones end in Discard, which frees the frame.
 * A running routine may start or stop others, so _walking counts the walks in progress. While it
 * is above zero, dead entries stay as empty slots; Compact removes them afterwards.
 */
#include "Engine/Scene/RoutineScheduler.hpp"

#include <algorithm>

#include "Engine/Core/Time.hpp"
#include "Engine/Scene/Component.hpp"

namespace Engine {
namespace {
// Times accumulate frame by frame in doubles; a wait that lands exactly on a
// frame boundary must not miss it by rounding.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (Entry& entry : _entries)
    if (entry.handle) entry.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  _entries.push_back({++_nextId, &owner, handle});
  ++owner._routineCount;
  const std::uint64_t id = _entries.back().id;
  Resume(_entries.size() - 1);
  const bool alive = std::any_of(_entries.begin(), _entries.end(),
                                 [&](const Entry& e) { return e.id == id && e.handle; });
  if (_walking == 0) Compact();
  return alive ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Resume(std::size_t index) {
  _entries[index].running = true;
  Routine::Handle handle = _entries[index].handle;
  ++_walking;  // entries must keep their places while any routine runs
  handle.resume();
  --_walking;
  // The vector may have grown during the resume; look the entry up again.
  Entry& entry = _entries[index];
  entry.running = false;
  // Handles a routine that stopped itself: Discard could only mark it while it ran. The running
  // flag must be cleared first, or this call would return without freeing the frame.
  if (entry.stopped || handle.done()) Discard(entry);
}

void RoutineScheduler::Discard(Entry& entry) {
  if (!entry.handle) return;
  entry.stopped = true;
  if (entry.running) return;  // destroyed once it suspends
  entry.handle.destroy();
  entry.handle = {};
  --entry.owner->_routineCount;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (Entry& entry : _entries)
    if (entry.id == handle.id) Discard(entry);
}

void RoutineScheduler::StopAll(const Component& owner) {
  // The count held by the owner spares a search through all entries when it has no routines.
  if (owner._routineCount == 0) return;
  for (Entry& entry : _entries)
    if (entry.owner == &owner) Discard(entry);
}

bool RoutineScheduler::IsDue(const WaitCondition& wait) {
  // Tested before the kind of wait: a routine that suspended in frame 5 is not due before frame 6,
  // even if its predicate already holds.
  if (Time::FrameCount() <= wait.frame) return false;
  switch (wait.kind) {
    case WaitCondition::Kind::NextFrame: return true;
    case WaitCondition::Kind::ScaledSeconds: return Time::TimeSinceStart() + kTimeEpsilon >= wait.until;
    case WaitCondition::Kind::RealSeconds:
      return Time::UnscaledTimeSinceStart() + kTimeEpsilon >= wait.until;
    case WaitCondition::Kind::Predicate: return !wait.predicate || wait.predicate();
  }
  return true;
}

void RoutineScheduler::ResumeAll() {
  ++_walking;
  // Routines started during the walk land beyond this count; their first segment has already run,
  // so they wait for the next walk.
  const std::size_t count = _entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!_entries[i].handle || _entries[i].stopped) continue;
    if (IsDue(_entries[i].handle.promise().wait)) Resume(i);
  }
  --_walking;
  if (_walking == 0) Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(_entries, [](const Entry& e) { return !e.handle; });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.handle && !e.stopped; }));
}

}  // namespace Engine
