#pragma once
// Owns every running routine and resumes them once per frame.
#include <cstdint>
#include <vector>

#include "Engine/Scene/Routine.hpp"

namespace Engine {

class Component;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the first segment now; keeps the routine if it suspended.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  void ResumeAll();
  std::size_t Count() const;

 private:
  struct Entry {
    std::uint64_t id;
    Component* owner;
    Routine::Handle handle;
    bool running = false;
    bool stopped = false;
  };

  static bool IsDue(const WaitCondition& wait);
  void Resume(std::size_t index);
  void Discard(Entry& entry);
  void Compact();

  std::vector<Entry> _entries;
  std::uint64_t _nextId = 0;
  int _walking = 0;
};

}  // namespace Engine
