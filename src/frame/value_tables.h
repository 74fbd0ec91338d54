// Data assets that turn one number into another: values by upgrade level, and piecewise linear mappings.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/math.h"

namespace frame {

// A value for each level. Past the end of the list, each level multiplies the one before by the increase rate.
template <class T>
class AUpgradable : public engine::Asset {
 public:
  void Describe(engine::Fields& fields) override;

  // Throws if the list is empty or the level negative.
  T Value(int level) const;

  void AddValue(T value) { _values.push_back(value); }
  void DeleteValue(int index);
  const std::vector<T>& Values() const { return _values; }
  void SetValues(std::vector<T> values) { _values = std::move(values); }
  T ValueIncreaseRate() const { return _valueIncreaseRate; }
  void SetValueIncreaseRate(T rate) { _valueIncreaseRate = rate; }

 private:
  std::vector<T> _values;
  T _valueIncreaseRate{};
};

// In the range texts white space divides the numbers, "," is the decimal separator and "." groups digits.
class UpgradableValue final : public AUpgradable<float> {
 public:
  void Describe(engine::Fields& fields) override;

  // Replaces the values by those of the range text.
  void ValuesFromString();

 private:
  std::string _valuesRange;
};

class UpgradableVector final : public AUpgradable<engine::Vec3> {
 public:
  static engine::Vec3 VectorPow(engine::Vec3 vector, float degree) { return glm::pow(vector, engine::Vec3(degree)); }
  static engine::Vec3 OneByOneMultiplication(engine::Vec3 a, engine::Vec3 b) { return a * b; }

  void Describe(engine::Fields& fields) override;

  // Replaces the values by (0, y, z) from the two range texts, of which the shorter repeats its last number.
  void ValuesFromString();

 private:
  std::string _YValuesRange;  // NOLINT(bugprone-reserved-identifier)
  std::string _ZValuesRange;  // NOLINT(bugprone-reserved-identifier)
};

// Maps Min..Max onto MinValue..MaxValue. Max must exceed Min.
struct MappingRangeEntry {
  std::string Id;
  float Min = 0;
  float Max = 0;
  float MinValue = 0;
  float MaxValue = 0;

  void Describe(engine::Fields& fields);
  float GetRangedValue(float value) const;
};

// Its entries stand in the order of their Min.
class MappingRange final : public engine::Asset {
 public:
  void Describe(engine::Fields& fields) override;

  void AddEntry(MappingRangeEntry entry);
  void DeleteEntry(int index);
  const std::vector<MappingRangeEntry>& GetEntries() const { return _entries; }

  // The last entry that starts below the value, or else the first. Throws if there is none at all.
  const MappingRangeEntry& GetRange(float value) const;
  float GetRangedValue(float value) const { return GetRange(value).GetRangedValue(value); }

 private:
  void OnLoad() override { Sort(); }
  void Sort();

  std::vector<MappingRangeEntry> _entries;
};

}  // namespace frame
