/*
 * Enters the render types in the registry it is handed, giving Model the home "models" and
 * MeshRenderer the shorthand "model".
 */
#include "engine/render/types.h"

#include "engine/content/registry.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/landscape.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
  types.Add<Model>().Home("models");
  types.Add<MeshRenderer>().Shorthand("model");
  types.AddAll<Camera, Environment, Hollow, Lamp, Landscape>();
}

}  // namespace engine
