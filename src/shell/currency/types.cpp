/*
 * Enters the three content types of money in the registry that the caller passes.
 */
#include "shell/currency/types.h"

#include "engine/content/registry.h"
#include "shell/currency/currency.h"

namespace shell {

void RegisterCurrencyTypes(engine::TypeRegistry& types) {
  types.AddAll<CurrencyInstaller, CurrencyProvider, WalletUI>();
}

}  // namespace shell
