#pragma once
// A pool of copies of one template. Spawn hands out an active object at a
// position and rotation: the first of the pool's instances that is inactive
// (given back by deactivating it, as objects that leave play are), or else a
// new instance. The pool keeps Refs, so instances destroyed elsewhere are
// forgotten; it never destroys an instance in use.
//
// The template may change at run time: instances of the old one are not handed
// out again (those inactive at the change are destroyed, those in use are left
// to their users). A factory may stand in for the template (objects built in
// code, tests); setting one is a change of template too.
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "Engine/Data/TemplateRef.hpp"
#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"

namespace Engine {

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
  // Gives an instance back (deactivates it); the same as deactivating it directly.
  static void Despawn(Engine::GameObject& instance) { instance.SetActive(false); }

  // Live instances of the current template, in use or not.
  std::size_t InstanceCount() const;
  std::size_t InactiveCount() const;

  void Describe(Fields& fields) override;

 private:
  Engine::GameObject* Reuse(glm::vec3 position, glm::quat rotation, Engine::GameObject* parent);
  Engine::GameObject* MakeNew(glm::vec3 position, glm::quat rotation, Engine::GameObject* parent);
  void ChangeSource();
  void Prune();

  Factory _factory;
  TemplateRef _instancesTemplate;  // the template the instances were made from
  std::vector<Ref<Engine::GameObject>> _instances;
};

}  // namespace Engine
