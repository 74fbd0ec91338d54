/*
 * Turns levels and input numbers into values by lookup and interpolation. AUpgradable reads a list
 * and extrapolates past its end, and its two concrete types can refill that list from text through
 * ParseRange(). MappingRange picks an entry by its Min and lets it interpolate, which relies on
 * sorted entries, so loading and adding both sort.
 */
#include "frame/value_tables.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/content/fields.h"
#include "engine/core/log.h"

namespace frame {
namespace {

std::vector<float> ParseRange(const std::string& text) {
  std::vector<float> values;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    // The dots must go before the comma becomes one: "1.250,5" turns into 1250,5 and then 1250.5.
    // In the other order the decimal point would be erased too.
    std::erase(word, '.');
    std::replace(word.begin(), word.end(), ',', '.');
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, values.emplace_back());
    // from_chars() stops at the first character that doesn't fit, so without the check of `stop`
    // the word "12x" would pass as 12.
    engine::Require(error == std::errc() && stop == end, "\"{}\" is not a list of numbers", text);
  }
  return values;
}

template <class T>
void EraseAt(std::vector<T>& list, int index) {
  engine::Require(index >= 0 && index < std::ssize(list), "There is no entry {} in a list of {}", index, list.size());
  list.erase(list.begin() + index);
}

}  // namespace

template <class T>
void AUpgradable<T>::Describe(engine::Fields& fields) {
  fields("values", _values);
  fields("valueIncreaseRate", _valueIncreaseRate);
}

template <class T>
T AUpgradable<T>::Value(int level) const {
  if (_values.empty() || level < 0) engine::Fail("{} has no value for level {}", Path(), level);
  const int last = static_cast<int>(_values.size()) - 1;
  if (level <= last) return _values[level];
  // With values 10 and 20 and a rate of 1.5, level 3 gives 20 * 1.5^2 = 45. Vectors do this for
  // each axis.
  return _values[last] * glm::pow(_valueIncreaseRate, T(static_cast<float>(level - last)));
}

template <class T>
void AUpgradable<T>::DeleteValue(int index) {
  EraseAt(_values, index);
}

// The member templates are defined in this file, so a new T needs a line here to link.
template class AUpgradable<float>;
template class AUpgradable<engine::Vec3>;

void UpgradableValue::Describe(engine::Fields& fields) {
  AUpgradable::Describe(fields);
  fields("valuesRange", _valuesRange);
}

void UpgradableValue::ValuesFromString() { SetValues(ParseRange(_valuesRange)); }

void UpgradableVector::Describe(engine::Fields& fields) {
  AUpgradable::Describe(fields);
  fields("YValuesRange", _YValuesRange);
  fields("ZValuesRange", _ZValuesRange);
}

void UpgradableVector::ValuesFromString() {
  const std::vector<float> ys = ParseRange(_YValuesRange);
  const std::vector<float> zs = ParseRange(_ZValuesRange);
  if (ys.empty() != zs.empty()) engine::Fail("{} gives values for only one of Y and Z", Path());

  std::vector<engine::Vec3> values;
  for (size_t i = 0; i < std::max(ys.size(), zs.size()); ++i) {
    // Y "1 2" with Z "5" gives (0, 1, 5) and (0, 2, 5). Neither size() - 1 can wrap, as the loop
    // doesn't run when both lists are empty.
    values.emplace_back(0, ys[std::min(i, ys.size() - 1)], zs[std::min(i, zs.size() - 1)]);
  }
  SetValues(std::move(values));
}

void MappingRangeEntry::Describe(engine::Fields& fields) {
  fields("Id", Id);
  fields("Min", Min);
  fields("Max", Max);
  fields("MinValue", MinValue);
  fields("MaxValue", MaxValue);
}

float MappingRangeEntry::GetRangedValue(float value) const {
  engine::Require(Max > Min, "The range \"{}\" must end above its start", Id);
  return engine::Lerp(MinValue, MaxValue, engine::Clamp01((value - Min) / (Max - Min)));
}

void MappingRange::Describe(engine::Fields& fields) { fields("entries", _entries); }

void MappingRange::AddEntry(MappingRangeEntry entry) {
  _entries.push_back(std::move(entry));
  Sort();
}

void MappingRange::DeleteEntry(int index) { EraseAt(_entries, index); }

const MappingRangeEntry& MappingRange::GetRange(float value) const {
  if (_entries.empty()) engine::Fail("{} has no entries", Path());
  // Strictly below: with entries from 0 and 10, the value 10 still belongs to the first.
  const auto found = std::find_if(_entries.rbegin(), _entries.rend(), [&](auto& entry) { return entry.Min < value; });
  return found != _entries.rend() ? *found : _entries.front();
}

void MappingRange::Sort() {
  // Stable, so among equal Mins the entry added last stays last, and GetRange() picks it.
  std::stable_sort(_entries.begin(), _entries.end(), [](const auto& a, const auto& b) { return a.Min < b.Min; });
}

}  // namespace frame
