#pragma once
// Added by an ObjectPool to every instance it makes: when the instance stops
// being active (deactivated by whoever used it), it puts itself on its pool's
// list of free instances, so a spawn takes one without looking at the others.
#include <cstdint>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Engine {

class ObjectPool;

class PooledInstance : public Component {
 public:
  void OnDisable() override;

 private:
  friend class ObjectPool;
  Ref<ObjectPool> _pool;
  std::uint32_t _generation = 0;  // the pool's template generation it was made for
  bool _queued = false;           // on the pool's free list now
};

}  // namespace Engine
