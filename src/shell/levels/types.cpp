#include "shell/levels/types.h"

#include "engine/content/registry.h"
#include "shell/levels/progression.h"

namespace shell {

void RegisterLevelTypes(engine::TypeRegistry& types) { types.Add<ProgressionInfoSaveDataLoader>(); }

}  // namespace shell
