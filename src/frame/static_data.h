// The records of particle effects, carrier kinds and buildings, loaded once from their resource folders.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/enum.h"
#include "engine/content/template.h"

namespace frame {

class IAssetProvider;

enum class ParticleType {
  None = 0,
  WoodMining = 1,
  StoneMining = 2,
  SandMining = 3,
  ClayMining = 4,
  IronMining = 5,
  ResourceRespawn = 100,
  UnlockResourceTransformer = 200,
  UnlockMinesLvl1 = 201,
  UnlockMinesLvl2 = 202,
  UnlockMinesLvl3 = 203,
  TransformToLumber = 300,
  DestroyResource = 301,
  TransformToConcrete = 302,
  Confetti = 400,
  CarrierPuff = 500,
};
ENGINE_DESCRIBE_ENUM(ParticleType, None, WoodMining, StoneMining, SandMining, ClayMining, IronMining, ResourceRespawn,
                     UnlockResourceTransformer, UnlockMinesLvl1, UnlockMinesLvl2, UnlockMinesLvl3, TransformToLumber,
                     DestroyResource, TransformToConcrete, Confetti, CarrierPuff)

// The numbers are in saved games.
enum class CarrierType { WoodCarrier = 0, StoneCarrier = 1, MinesCarrier = 2, BuildingResourceHelper = 10 };
ENGINE_DESCRIBE_ENUM(CarrierType, WoodCarrier, StoneCarrier, MinesCarrier, BuildingResourceHelper)

// A record that says what to copy into the scene.
class ATemplateData : public engine::Asset {
 public:
  engine::Ref<engine::Template> template_;  // `template` in content

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
};

// The template's root has a particle system.
class ParticleData final : public ATemplateData {
 public:
  ParticleType particleType = ParticleType::None;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
};

// The template's root has a CarrierTemplate.
class CarrierData final : public ATemplateData {
 public:
  CarrierType carrierType = CarrierType::WoodCarrier;
  bool isFirstHireWithoutAds = false;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
};

class BuildingData final : public ATemplateData {
 public:
  int buildingNumber = 0;
  int completionReward = 0;  // money

  void Describe(engine::Fields& fields) override;
};

// A lookup gives null if there is no such record.
class IStaticData {
 public:
  virtual ~IStaticData() = default;

  virtual const ParticleData* GetParticleData(ParticleType particleType) const = 0;

  // Every member in ascending order, None included, with a record or without.
  virtual std::vector<ParticleType> GetParticleTypes() const = 0;

  virtual const CarrierData* GetCarrierData(CarrierType carrierType) const = 0;

  // Numbers past the last building go round again from building 1: building 0 is for the first level alone.
  virtual const BuildingData* GetBuildingData(int buildingNumber) const = 0;
  virtual int GetBuildingsCount() const = 0;
};

class StaticData final : public IStaticData {
 public:
  static constexpr std::string_view ParticlesDataPath = "Data/Particles/";
  static constexpr std::string_view CarriersDataPath = "Data/Carriers/";
  static constexpr std::string_view BuildingsDataPath = "Data/Buildings/";

  // Throws if two records of a folder have the same key.
  explicit StaticData(IAssetProvider& assets);

  const ParticleData* GetParticleData(ParticleType particleType) const override;
  std::vector<ParticleType> GetParticleTypes() const override;
  const CarrierData* GetCarrierData(CarrierType carrierType) const override;
  const BuildingData* GetBuildingData(int buildingNumber) const override;
  int GetBuildingsCount() const override;

 private:
  std::map<ParticleType, const ParticleData*> _particles;
  std::map<CarrierType, const CarrierData*> _carriersData;
  std::map<int, const BuildingData*> _buildingsData;
};

}  // namespace frame
