#pragma once
// What values a designer field accepts beyond its kind, written where the
// field is described (Fields.hpp):
//
//   fields.Field("radius", radius, Range::AtLeast(0));
//   fields.Field("picture", picture, AssetFile::Image);
//
// A number range holds for every number of the field: each element of a list,
// each component of a vector, each channel of a colour. Loading reports a value
// outside it as an error at its JSON pointer; copying a live object brings an
// out-of-range value back inside it. Fields of a kind have a range of their
// kind when they declare none (KindRange): floats are finite and fit a float,
// colour channels run from 0 to 1.
#include <limits>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;

struct Range {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  bool aboveMin = false;  // min itself is outside

  static constexpr Range AtLeast(double min) { return {min, std::numeric_limits<double>::infinity(), false}; }
  static constexpr Range Above(double min) { return {min, std::numeric_limits<double>::infinity(), true}; }
  static constexpr Range Between(double min, double max) { return {min, max, false}; }

  bool Contains(double value) const { return (aboveMin ? value > min : value >= min) && value <= max; }
  // The nearest value inside (a number just above min when min itself is
  // outside; for NaN, the value nearest to 0).
  double Clamp(double value) const;
  // "above 0", "at least 1", "from 0 to 1", "at most 8"; empty for every value.
  std::string Describe() const;
  bool IsEverything() const { return *this == Range(); }
  bool operator==(const Range&) const = default;
};

// Ranges that fields of several types share. A world coordinate (a position,
// a scale, a collider's points) and a world size stay within a million units of the origin, where a float still
// tells pixels apart and the physics' sweeps stay finite; a picture has from
// 0.01 to 100000 pixels to a unit, so it spans no more than that either.
inline constexpr Range kWorldCoordinate = Range::Between(-1e6, 1e6);
inline constexpr Range kWorldSize = Range::Between(0, 1e6);  // a size or radius in world units
inline constexpr Range kPixelsPerUnit = Range::Between(0.01, 1e5);

// A string field that names a file under the assets folder. Loading resolves
// it (inside assets/, no "..", no absolute path, no link leading out, the file
// there) and checks what it can of the file; an empty name means none unless
// the field is required.
enum class AssetFile { None, Image, Sound, Font };

struct AssetFileRule {
  AssetFile kind = AssetFile::None;
  bool required = false;  // an empty name or a missing key is an error
};

// A string field (or each string of a list) that names something other than a
// file: a layer or a build scene of project.json, a web address, or an
// identifier in a named space ("wallet", "sound", "menu").
//
//   fields.Field("walletID", walletID, Names::UniqueId("wallet"));  // two wallets may not share one
//   fields.Field("walletID", walletID, Names::IdOf("wallet"));      // some wallet must have it
//
// Layers, scenes and addresses are checked as the file is read. An identifier
// is unique across every file read in a run: a second file that gives one is
// an error at its pointer. An identifier named is looked for once every file
// was read, by `--check-data`. An empty string names nothing.
struct Names {
  enum class Kind { None, Layer, Scene, WebAddress, Id };
  Kind kind = Kind::None;
  std::string_view space{};  // of Kind::Id
  bool defines = false;      // the field gives the identifier rather than naming one

  static constexpr Names Layer() { return {Kind::Layer}; }
  static constexpr Names Scene() { return {Kind::Scene}; }
  static constexpr Names WebAddress() { return {Kind::WebAddress}; }
  static constexpr Names IdOf(std::string_view space) { return {Kind::Id, space, false}; }
  static constexpr Names UniqueId(std::string_view space) { return {Kind::Id, space, true}; }
  bool operator==(const Names&) const = default;
};

// What a list field demands of itself as a whole:
//   fields.Field("levels", levels, ListRule{.notEmpty = true, .noNull = true});
struct ListRule {
  bool notEmpty = false;  // at least one element
  bool distinct = false;  // no element twice (references: no target twice)
  bool noNull = false;    // no null reference among the elements
  bool operator==(const ListRule&) const = default;
};

// A template field (or each template of a list) whose tree must carry a
// component of some type: fields.Field("levels", levels, TemplateWith<Level>("a level")).
struct TemplateRule {
  bool (*fits)(const GameObject& root) = nullptr;
  const char* what = "";
};

}  // namespace Engine
