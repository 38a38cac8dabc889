#pragma once
// Component and asset types registered for the data tests: one field of every
// kind, a target reached through an interface, and a record asset.
#include <string>
#include <vector>

#include "Engine/Data/Fields.hpp"
#include "Engine/Scene/Component.hpp"

namespace DataTest {

enum class Mood { Calm, Eager, Furious };
// Values that are not positions: designer files still name them.
enum class Rank { Low = 1, High = 100 };

struct IPoked {
  virtual ~IPoked() = default;
  virtual void Poke() = 0;
};

// "Test.Target": implements IPoked; counts its hooks and notes where it was enabled.
class Target : public Engine::Component, public IPoked {
 public:
  int level = 1;
  int pokes = 0, creates = 0, enables = 0;
  glm::vec3 positionAtEnable{0.0f};
  void Poke() override { ++pokes; }
  void Describe(Engine::Fields& fields) override { fields.Field("level", level); }
  void OnCreate() override { ++creates; }
  void OnEnable() override;
};

class Record;

// "Test.Kinds": one designer field of every kind.
class Kinds : public Engine::Component {
 public:
  bool flag = true;
  int count = 3;
  float speed = 10.0f;
  std::string label = "none";
  Mood mood = Mood::Calm;
  Rank rank = Rank::Low;
  glm::vec2 size{1.0f, 1.0f};
  glm::vec3 spin{5.0f, 10.0f, 0.0f};
  Engine::Color tint = Engine::Color::White();
  Engine::LayerMask ground;
  std::vector<int> numbers;
  std::vector<Mood> moods;
  std::vector<glm::vec2> points;
  Engine::Ref<Engine::GameObject> body;
  Engine::Ref<Target> target;
  Engine::Ref<IPoked> poked;
  std::vector<Engine::Ref<Target>> targets;
  Engine::TemplateRef spawn;
  Engine::AssetRef<Record> record;

  void Describe(Engine::Fields& fields) override;
};

// "Test.Record": a designer asset naming another asset and a template.
class Record : public Engine::Asset {
 public:
  std::string title = "untitled";
  int loads = 0;
  Engine::AssetRef<Record> next;
  Engine::TemplateRef spawn;
  void Describe(Engine::Fields& fields) override;
  void OnLoaded() override { ++loads; }
};

// "Test.KeyedRecord": a record whose `key` must be unique among its kind.
class KeyedRecord : public Engine::Asset {
 public:
  std::string key;
  void Describe(Engine::Fields& fields) override;
};

// "Test.OtherRecord": an asset of another type.
class OtherRecord : public Engine::Asset {};

}  // namespace DataTest

template <>
struct Engine::EnumNames<DataTest::Mood> {
  static constexpr std::string_view names[] = {"Calm", "Eager", "Furious"};
};
template <>
struct Engine::EnumNames<DataTest::Rank> {
  static constexpr std::string_view names[] = {"Low", "High"};
  static constexpr DataTest::Rank values[] = {DataTest::Rank::Low, DataTest::Rank::High};
};
