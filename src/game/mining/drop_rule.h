// The content rule that keeps dropped units from being lost or buried: wherever a level's minables can drop one, there
// is floor beneath and no scenery on it.
#pragma once

namespace engine {
class ContentCheck;
}  // namespace engine

namespace game {

void CheckDropRanges(engine::ContentCheck& check);

}  // namespace game
