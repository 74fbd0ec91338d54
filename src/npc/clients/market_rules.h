// What a market must have so that no customer waits in it for ever.
#pragma once

namespace engine {
class ContentCheck;
}  // namespace engine

namespace npc {

// Checks the customers of every spawner, and the hierarchy round it, against the spawner's orders.
void CheckMarkets(engine::ContentCheck& check);

}  // namespace npc
