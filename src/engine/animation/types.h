// The content types of animation.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace engine
