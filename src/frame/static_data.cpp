/*
 * Loads three folders of records into maps by key when StaticData is built, and afterwards only
 * looks them up. The maps hold plain pointers to the records that the asset provider returned, and
 * don't own them. The Validate() methods work apart from this: they check a record's template, the
 * base class for its presence and the derived ones for what its root carries.
 */
#include "frame/static_data.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/particles/particle_system.h"
#include "frame/asset_provider.h"
#include "frame/view.h"

namespace frame {
namespace {

template <class Key, class Record>
std::map<Key, const Record*> LoadByKey(IAssetProvider& assets, std::string_view folder, Key Record::*key) {
  std::map<Key, const Record*> records;
  for (const Record* record : assets.LoadDir<Record>(folder)) {
    const auto [entry, isNew] = records.emplace(record->*key, record);
    // emplace() leaves the earlier record in place, so `entry` still points to it and the message
    // can name both.
    if (!isNew) engine::Fail("{} and {} have the same key", entry->second->Path(), record->Path());
  }
  return records;
}

template <class Key, class Record>
const Record* FindRecord(const std::map<Key, const Record*>& records, Key key) {
  const auto found = records.find(key);
  return found != records.end() ? found->second : nullptr;
}

template <class T>
void ExpectOnRoot(engine::ContentCheck& check, const ATemplateData& data) {
  // A missing template passes here, since ATemplateData::Validate() already covers it and one gap
  // should give one message.
  check.Expect(!data.template_ || data.template_->Root().GetComponent<T>() != nullptr, data,
               "the root of `template` has no " + engine::TypeName(typeid(T)));
}

}  // namespace

void ATemplateData::Describe(engine::Fields& fields) { fields("template", template_); }

void ATemplateData::Validate(engine::ContentCheck& check) const { check.ExpectSet(template_, *this, "template"); }

void ParticleData::Describe(engine::Fields& fields) {
  ATemplateData::Describe(fields);
  fields("particleType", particleType);
}

void ParticleData::Validate(engine::ContentCheck& check) const {
  ATemplateData::Validate(check);
  ExpectOnRoot<engine::ParticleSystem>(check, *this);
}

void CarrierData::Describe(engine::Fields& fields) {
  ATemplateData::Describe(fields);
  fields("carrierType", carrierType);
  fields("isFirstHireWithoutAds", isFirstHireWithoutAds);
}

void CarrierData::Validate(engine::ContentCheck& check) const {
  ATemplateData::Validate(check);
  ExpectOnRoot<CarrierTemplate>(check, *this);
}

void BuildingData::Describe(engine::Fields& fields) {
  ATemplateData::Describe(fields);
  fields("buildingNumber", buildingNumber);
  fields("completionReward", completionReward);
}

StaticData::StaticData(IAssetProvider& assets)
    : _particles(LoadByKey(assets, ParticlesDataPath, &ParticleData::particleType)),
      _carriersData(LoadByKey(assets, CarriersDataPath, &CarrierData::carrierType)),
      _buildingsData(LoadByKey(assets, BuildingsDataPath, &BuildingData::buildingNumber)) {}

const ParticleData* StaticData::GetParticleData(ParticleType particleType) const {
  return FindRecord(_particles, particleType);
}

std::vector<ParticleType> StaticData::GetParticleTypes() const { return engine::EnumMembers<ParticleType>(); }

const CarrierData* StaticData::GetCarrierData(CarrierType carrierType) const {
  return FindRecord(_carriersData, carrierType);
}

const BuildingData* StaticData::GetBuildingData(int buildingNumber) const {
  const int count = GetBuildingsCount();
  // With 4 buildings, number 4 gives 1 + 0 % 3 = 1, number 6 gives 3 and number 7 gives 1 again.
  // This needs the keys to run from 0 to count - 1, as a gap in them gives null. A single building
  // never repeats, because count - 1 would then be a zero divisor.
  const bool isRepeat = count >= 2 && buildingNumber >= count;
  return FindRecord(_buildingsData, isRepeat ? 1 + (buildingNumber - count) % (count - 1) : buildingNumber);
}

int StaticData::GetBuildingsCount() const { return static_cast<int>(_buildingsData.size()); }

}  // namespace frame
