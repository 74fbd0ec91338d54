// The content types of money.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace shell {

void RegisterCurrencyTypes(engine::TypeRegistry& types);

}  // namespace shell
