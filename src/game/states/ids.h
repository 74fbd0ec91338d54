// The names that the game has for its resources and its upgrades. The mechanic and saved games know only the numbers.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/enum.h"

namespace game {

// Numbers the resources by position, from Money at 0 to IronBrick at 10. Saved games hold these
// numbers, so a new resource belongs at the end: one put in after Wood would turn a saved 2 from
// Stone into something else.
enum class ResourceTypesEnum {
  Money,
  Wood,
  Stone,
  Sand,
  Clay,
  Iron,
  WoodBoard,
  StoneBrick,
  Glass,
  ClayBrick,
  IronBrick
};
// The list repeats the members by hand and has to be kept in step with the enum.
ENGINE_DESCRIBE_ENUM(ResourceTypesEnum, Money, Wood, Stone, Sand, Clay, Iron, WoodBoard, StoneBrick, Glass, ClayBrick,
                     IronBrick)

enum class UpgradeTypes {
  // These numbers are written out and have gaps, so members can be moved without changing an id. A
  // new upgrade needs a number that no other member has.
  PlayerCapacityUpgradeId = 0,
  PlayerInteractionSpeedUpgradeId = 1,
  CarrierCapacityUpgradeId = 3,
  CarrierInteractionSpeedUpgradeId = 4,
  CarrierSpeedUpgradeId = 5,
  ClientInteractionSpeedUpgradeId = 6,
  MinesUpgradeId = 7,
  AddWoodCarrierUpgradeId = 10,
  AddStoneCarrierUpgradeId = 11,
  AddMinesCarrierUpgradeId = 12,
  WoodCutterCapacity = 30,
  WoodCutterSpeed = 31,
  CementMixerCapacity = 40,
  CementMixerSpeed = 41,
  FurnaceCapacity = 50,
  FurnaceSpeed = 51,
};
ENGINE_DESCRIBE_ENUM(UpgradeTypes, PlayerCapacityUpgradeId, PlayerInteractionSpeedUpgradeId, CarrierCapacityUpgradeId,
                     CarrierInteractionSpeedUpgradeId, CarrierSpeedUpgradeId, ClientInteractionSpeedUpgradeId,
                     MinesUpgradeId, AddWoodCarrierUpgradeId, AddStoneCarrierUpgradeId, AddMinesCarrierUpgradeId,
                     WoodCutterCapacity, WoodCutterSpeed, CementMixerCapacity, CementMixerSpeed, FurnaceCapacity,
                     FurnaceSpeed)

constexpr int IdOf(ResourceTypesEnum type) { return static_cast<int>(type); }
// Upgrade signals carry plain ints, so code such as MinesUnlockParticles converts the name before
// comparing.
constexpr int IdOf(UpgradeTypes type) { return static_cast<int>(type); }

struct DataHelpers {
  // Each type's display name and id.
  static std::vector<std::pair<std::string_view, int>> ResourceTypes() {
    // Built afresh on each call. The names are views that own no text.
    std::vector<std::pair<std::string_view, int>> types;
    for (const auto type : engine::EnumMembers<ResourceTypesEnum>()) {
      types.emplace_back(engine::EnumName(type), IdOf(type));
    }
    return types;
  }
};

}  // namespace game
