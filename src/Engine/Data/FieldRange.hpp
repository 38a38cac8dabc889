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

namespace Engine {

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

// A string field that names a file under the assets folder. Loading resolves
// it (inside assets/, no "..", no absolute path, no link leading out, the file
// there) and checks what it can of the file; an empty name means none unless
// the field is required.
enum class AssetFile { None, Image, Sound, Font };

struct AssetFileRule {
  AssetFile kind = AssetFile::None;
  bool required = false;  // an empty name or a missing key is an error
};

}  // namespace Engine
