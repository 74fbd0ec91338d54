#include "shell/types.h"

#include "shell/camera/types.h"
#include "shell/currency/types.h"
#include "shell/input/types.h"
#include "shell/levels/types.h"
#include "shell/services/types.h"
#include "shell/ui/types.h"

namespace shell {

void RegisterShellTypes(engine::TypeRegistry& types) {
  RegisterCameraTypes(types);
  RegisterCurrencyTypes(types);
  RegisterInputTypes(types);
  RegisterLevelTypes(types);
  RegisterServiceTypes(types);
  RegisterUiTypes(types);
}

}  // namespace shell
