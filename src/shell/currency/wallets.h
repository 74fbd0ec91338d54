// The game's money: a few integer wallets, each stored and announced at every change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ecs/ecs.h"
#include "engine/content/enum.h"

namespace shell {

// Also a wallet's id.
enum class WalletType { Player = 0, RoundReward = 1, OfflineEarnings = 2 };
ENGINE_DESCRIBE_ENUM(WalletType, Player, RoundReward, OfflineEarnings)

// One for each time that an amount is set.
struct CurrencyChangedSignal {};

// Takes any amount, so whoever spends checks the balance first.
class Wallet {
 public:
  static constexpr std::string_view WALLET_SAVE_KEY = "c_wallet_";

  // The key that a wallet of that id is stored under.
  static std::string SaveKeyOf(int id);

  explicit Wallet(int id, ecs::World* world = nullptr) : _id(id), _world(world) {}

  int ID() const { return _id; }
  int Amount() const { return _amount; }
  void SetAmount(int amount);  // signals and saves even if the amount is the same
  void Add(int amount);        // the sum stops at the limits of an int
  void TransitAll(Wallet& target);

  // Money on its way here is the wallet's already: it is stored with the amount, and shown once it arrives.
  int Incoming() const { return _incoming; }
  void Expect(int amount);   // stores, but doesn't signal
  void Receive(int amount);  // some of what was expected arrives

  // Where changes are signalled. Null for nowhere.
  void SetWorld(ecs::World* world) { _world = world; }

  void Save() const;  // does not flush the preference store
  void Load();

 private:
  int _amount = 0;
  int _incoming = 0;
  int _id;
  ecs::World* _world;
};

// Lives in the app container, and is injected into the systems.
class WalletsFacade {
 public:
  static constexpr int kDefaultWalletCount = 3;

  std::vector<Wallet> Wallets;  // by id

  // The round reward and the offline earnings start at 0; the other wallets are loaded.
  explicit WalletsFacade(int amount = kDefaultWalletCount, ecs::World* world = nullptr);

  Wallet& Get(WalletType type) { return Wallets.at(static_cast<size_t>(type)); }
  Wallet& Player() { return Get(WalletType::Player); }
  Wallet& RoundReward() { return Get(WalletType::RoundReward); }
  Wallet& OfflineEarnings() { return Get(WalletType::OfflineEarnings); }

  void BindWorld(ecs::World* world);
  void Save() const;
  void Load();

  void AddRoundReward(int amount) { RoundReward().Add(amount); }
  void ConsumeOfflineEarnings() { OfflineEarnings().TransitAll(Player()); }
  void TransitRewardToPlayer() { Player().Add(RoundReward().Amount()); }  // the reward stays until it is cleared
  void ClearReward() { RoundReward().SetAmount(0); }
};

}  // namespace shell
