/*
 * Registers the test components and assets under the type names that JSON files use and maps their
 * fields to JSON keys. Each Describe hands its members to the field visitor under those keys.
 */
#include "DataTestTypes.hpp"

#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(DataTest::Target, "Test.Target", 0)
ENGINE_REGISTER_COMPONENT(DataTest::Kinds, "Test.Kinds", 0)
ENGINE_REGISTER_ASSET(DataTest::Record, "Test.Record")
ENGINE_REGISTER_ASSET(DataTest::OtherRecord, "Test.OtherRecord")
ENGINE_REGISTER_ASSET(DataTest::KeyedRecord, "Test.KeyedRecord")

namespace DataTest {

// Each enable overwrites the position, so a test can tell whether the object had been placed by
// the time this hook ran.
void Target::OnEnable() {
  ++enables;
  positionAtEnable = Transform().Position();
}

void Kinds::Describe(Engine::Fields& fields) {
  fields.Field("flag", flag);
  fields.Field("count", count);
  fields.Field("speed", speed);
  fields.Field("label", label);
  fields.Field("mood", mood);
  fields.Field("rank", rank);
  fields.Field("size", size);
  fields.Field("spin", spin);
  fields.Field("tint", tint);
  fields.Field("ground", ground);
  fields.Field("numbers", numbers);
  fields.Field("moods", moods);
  fields.Field("points", points);
  fields.Field("body", body);
  fields.Field("target", target);
  fields.Field("poked", poked);
  fields.Field("targets", targets);
  fields.Field("spawn", spawn);
  fields.Field("record", record);
}

void Record::Describe(Engine::Fields& fields) {
  fields.Field("title", title);
  fields.Field("next", next);
  fields.Field("spawn", spawn);
}

// The UniqueId note is what makes a data check report two records with an equal key.
void KeyedRecord::Describe(Engine::Fields& fields) { fields.Field("key", key, Engine::Names::UniqueId("record key")); }

}  // namespace DataTest
