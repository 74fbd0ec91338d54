// What the tutorial needs of the content, as far as the content check can tell.
#pragma once

namespace engine {
class ContentCheck;
}

namespace tutorial {

// Buildings and the upgrade table name a target for the arrow.
void CheckTutorialTargets(engine::ContentCheck& check);

// Every level has the camera targets that the cut-scenes fly to.
void CheckCutsceneTargets(engine::ContentCheck& check);

}  // namespace tutorial
