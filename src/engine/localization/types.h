// The content types of localisation.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterLocalizationTypes(TypeRegistry& types);

}  // namespace engine
