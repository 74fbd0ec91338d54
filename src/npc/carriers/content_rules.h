// The content rules that keep carriers from getting stuck or out of hand: each spawner's kind has a template, that
// template can be locked, and all that its carrier picks up has one storage to go to.
#pragma once

namespace engine {
class ContentCheck;
}  // namespace engine

namespace npc {

void CheckCarriers(engine::ContentCheck& check);

}  // namespace npc
