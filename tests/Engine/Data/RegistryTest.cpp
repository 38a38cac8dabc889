// Every registered component and asset type lists its designer fields once,
// under names free for fields.
#include <gtest/gtest.h>

#include <set>

#include "Engine/Data/Asset.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "TestHost.hpp"

namespace {

// Keys of a component entry in a designer file that are not fields.
const std::set<std::string> kReserved = {"type", "enabled", "path"};

class FieldNames : public Engine::Fields {
 public:
  std::vector<std::string> names;

 protected:
  void Visit(std::string_view name, const Engine::FieldRef&) override { names.emplace_back(name); }
};

TEST(Registry, ComponentFieldsAreListedOnceUnderFreeNames) {
  Engine::Testing::TestHost host;
  const auto& types = Engine::TypeRegistry::Instance().Components();
  ASSERT_FALSE(types.empty());
  for (const auto& type : types) {
    auto component = type->factory();
    FieldNames fields;
    component->Describe(fields);
    std::set<std::string> seen;
    for (const std::string& name : fields.names) {
      EXPECT_TRUE(seen.insert(name).second) << type->name << " lists " << name << " twice";
      EXPECT_EQ(kReserved.count(name), 0u) << type->name << " has a field named " << name;
    }
  }
}

TEST(Registry, AssetTypesAreFoundByTheirDottedName) {
  const Engine::AssetType* material = Engine::FindAssetType("Engine.PhysicsMaterial2D");
  ASSERT_NE(material, nullptr);
  EXPECT_NE(material->factory(), nullptr);
  EXPECT_EQ(Engine::FindAssetType("Engine.Nope"), nullptr);
}

}  // namespace
