#pragma once
// A pool of copies of one template. Spawn hands out an active object at a
// position and rotation: an instance that was given back by deactivating it
// (as objects that leave play are), or else a new instance. Spawning takes
// constant time however many instances are in use: each instance carries a
// PooledInstance that puts it on the pool's free list when it goes inactive.
// The pool keeps Refs, so instances destroyed elsewhere are forgotten; it
// never destroys an instance in use.
//
// The template may change at run time: instances of the old one are not handed
// out again (those inactive at the change are destroyed, those in use are left
// to their users). A factory may stand in for the template (objects built in
// code, tests); setting one is a change of template too.
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "Engine/Data/TemplateRef.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Engine {

class PooledInstance;

class ObjectPool : public Component {
 public:
  // Makes one new active instance at the pose under parent (nullptr: a scene root).
  using Factory =
      std::function<Engine::GameObject*(glm::vec3 position, glm::quat rotation, Engine::GameObject* parent)>;

  TemplateRef poolTemplate;  // designer field

  const TemplateRef& PoolTemplate() const { return poolTemplate; }
  void SetPoolTemplate(TemplateRef source);
  void SetFactory(Factory factory);

  // An active object at position and rotation (world), under parent or at the
  // scene root; nullptr when the pool has nothing to make copies from. A reused
  // instance is moved first and activated after, so its enable hooks see the pose.
  Engine::GameObject* Spawn(glm::vec3 position, glm::quat rotation = glm::quat(1, 0, 0, 0),
                            Engine::GameObject* parent = nullptr);
  // Makes instances, each given back at once, until the pool holds count of
  // them in use or free, so that the next spawns up to count make nothing
  // (a pool filled while a level loads spares its first busy frame the copies).
  void Prefill(std::size_t count);
  // Gives an instance back (deactivates it); the same as deactivating it directly.
  static void Despawn(Engine::GameObject& instance) { instance.SetActive(false); }

  // Live instances of the current template, in use or not.
  std::size_t InstanceCount() const;
  std::size_t InactiveCount() const;

  void Describe(Fields& fields) override;

 private:
  friend class PooledInstance;
  // An instance went inactive: it may be handed out again.
  void Free(PooledInstance& instance);
  void FollowTemplateField();
  Engine::GameObject* Reuse(glm::vec3 position, glm::quat rotation, Engine::GameObject* parent);
  Engine::GameObject* MakeNew(glm::vec3 position, glm::quat rotation, Engine::GameObject* parent);
  void ChangeSource();
  void Prune();

  Factory _factory;
  TemplateRef _instancesTemplate;  // the template the instances were made from
  std::uint32_t _generation = 0;   // counts template changes; older instances are not taken back
  std::vector<Ref<Engine::GameObject>> _instances;
  std::size_t _prunedSize = 0;  // instances listed after the last prune
  std::vector<Ref<PooledInstance>> _free;  // given back, newest last; checked again when taken
};

}  // namespace Engine
