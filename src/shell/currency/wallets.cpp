/*
 * Keeps integer balances in memory and mirrors them in the preference store. Changes to an amount
 * meet in SetAmount, which signals and then saves. Expected money is in the stored sum from Expect
 * on, before Receive moves it into the amount.
 */
#include "shell/currency/wallets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/storage/preferences.h"

namespace shell {
namespace {

bool StartsEmpty(WalletType type) { return type == WalletType::RoundReward || type == WalletType::OfflineEarnings; }

// Stops at the limits of an int.
int Sum(int first, int second) {
  using Limits = std::numeric_limits<int>;
  // Added in 64 bits, so 2147483647 + 1 doesn't overflow and is cut back to 2147483647.
  return static_cast<int>(std::clamp<int64_t>(int64_t{first} + second, Limits::min(), Limits::max()));
}

}  // namespace

void Wallet::SetAmount(int amount) {
  _amount = amount;
  if (_world != nullptr) _world->NewEntity(CurrencyChangedSignal{});
  Save();
}

void Wallet::Add(int amount) { SetAmount(Sum(_amount, amount)); }

void Wallet::Expect(int amount) {
  _incoming = Sum(_incoming, amount);
  Save();
}

// The incoming part shrinks before Add saves, so the stored sum holds: 10 with 5 incoming is
// stored as 15, and still is after Receive(5).
void Wallet::Receive(int amount) {
  _incoming = std::max(0, Sum(_incoming, -amount));  // a wallet loaded anew expects nothing
  Add(amount);
}

void Wallet::TransitAll(Wallet& target) {
  target.Add(_amount);
  SetAmount(0);
}

std::string Wallet::SaveKeyOf(int id) { return fmt::format("{}{}", WALLET_SAVE_KEY, id); }

void Wallet::Save() const { engine::Preferences().SetInt(SaveKeyOf(_id), Sum(_amount, _incoming)); }

// The stored figure includes what was incoming, so that part restarts at 0 and isn't counted
// twice.
void Wallet::Load() {
  _incoming = 0;
  SetAmount(engine::Preferences().GetInt(SaveKeyOf(_id)));
}

WalletsFacade::WalletsFacade(int amount, ecs::World* world) {
  for (int id = 0; id < amount; ++id) {
    Wallet& wallet = Wallets.emplace_back(id, world);
    if (!StartsEmpty(static_cast<WalletType>(id))) wallet.Load();
  }
}

void WalletsFacade::BindWorld(ecs::World* world) {
  for (Wallet& wallet : Wallets) wallet.SetWorld(world);
}

void WalletsFacade::Save() const {
  for (const Wallet& wallet : Wallets) wallet.Save();
}

void WalletsFacade::Load() {
  for (Wallet& wallet : Wallets) wallet.Load();
}

}  // namespace shell
