#pragma once
// Internal to the physics world: the enabled bodies and the transforms they
// follow. Before a step it moves the bodies whose objects were moved in code
// (a stamp comparison, no maths, for the ones that were not) and turns
// MovePosition targets into velocities; after it, it writes the poses of the
// awake moving bodies back to their objects.
#include <cstdint>
#include <vector>

class b2Body;

namespace Engine {

class Rigidbody2D;
class Transform;

class BodyTracker {
 public:
  // slot receives the entry's index and follows it when entries move.
  void Add(b2Body& body, Transform& transform, Rigidbody2D* rigidbody, int& slot);
  void Remove(int& slot);

  void PushMovedTransforms();
  void ApplyMoves(float dt);
  void WriteBack();
  // Puts one body where its transform is (after enabling it).
  static void Place(b2Body& body, const Transform& transform);
  // The object's world rotation about z, in radians.
  static float AngleAboutZ(const Transform& transform);
  // Box2D leaves a sleeping body where it rests when the shapes under it go;
  // woken, it falls, or touches the shapes built in their place again.
  static void WakeTouching(b2Body& body);

 private:
  struct Entry {
    b2Body* body;
    Transform* transform;
    Rigidbody2D* rigidbody;  // null: a static body that follows its collider's object
    int* slot;
    std::uint64_t syncedStamp;
    float writtenAngle;  // the body angle last written to the transform
  };
  std::vector<Entry> _entries;
};

}  // namespace Engine
