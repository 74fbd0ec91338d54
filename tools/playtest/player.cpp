/*
 * Finds the player by the tag on his entity and adds his position, depth and inventory to the
 * state report. Without a world or a tagged entity the lookup gives the null entity, and
 * ReportPlayer then leaves the report as it was.
 */
#include "tools/playtest/player.h"

#include <nlohmann/json.hpp>
#include <string>

#include "game/stairs/depth.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/zones/interactors.h"
#include "tools/playtest/world_report.h"

namespace playtest {

ecs::Entity FindPlayer() {
  ecs::World* world = FindWorld();
  return world ? ecs::Filter<mechanic::PlayerInteractorTag>(*world).First() : ecs::Entity();
}

void ReportPlayer(Json& state) {
  const ecs::Entity player = FindPlayer();
  if (player.IsNull()) return;

  // Made an object from the start, so that an empty inventory prints as {} and not as null.
  Json inventory = Json::object();
  for (const auto& [type, amount] : mechanic::InventoryOf(player).GetResources().ToDictionary()) {
    if (amount > 0) inventory[std::to_string(type)] = amount;
  }
  const engine::Vec3 position = frame::PositionOf(player);
  state["player"] = {{"position", {Rounded(position.x), Rounded(position.y), Rounded(position.z)}},
                     {"depth", player.Get<game::DepthMeter>().CurrentDepth},
                     {"inventory", inventory}};
}

}  // namespace playtest
