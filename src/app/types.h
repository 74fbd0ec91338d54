// Every content type, content rule and load-time hook of the game: what a host hands to the engine.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace app {

void RegisterTypes(engine::TypeRegistry& types);

}  // namespace app
