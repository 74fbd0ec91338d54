// The frame's content types.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace frame {

void RegisterFrameTypes(engine::TypeRegistry& types);

}  // namespace frame
