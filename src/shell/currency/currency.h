// Bringing the wallets into the game: their installer, their provider, and labels that show an amount.
#pragma once

#include <memory>

#include "engine/ui/text.h"
#include "frame/scene_containers.h"
#include "frame/systems_provider.h"
#include "shell/currency/wallets.h"
#include "shell/ui/screens.h"

namespace shell {

class WalletUI final : public AUIEntity {
 public:
  WalletType Wallet = WalletType::Player;
  engine::Ref<engine::Text> Text;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void Init(ecs::World& world, ecs::Entity screen) override;
};

struct WalletUIView {
  engine::Ref<WalletUI> View;
};

// Refreshes all labels when any wallet has changed or the interface is to refresh.
class WalletUISystem final : public ecs::RunSystem {
 public:
  void Run() override;
  void Destroy() override { _wallets->BindWorld(nullptr); }  // the wallets outlive the world

 private:
  ecs::Filter<CurrencyChangedSignal> _signal{this};
  ecs::Filter<WalletUIView> _view{this};
  ecs::Filter<UIUpdate> _uiUpdate{this};
  ecs::Service<WalletsFacade> _wallets{this};
};

class CurrencyInstaller final : public frame::ASOInstaller {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void Install(frame::IContainer& container) override;

 private:
  int _totalWallets = WalletsFacade::kDefaultWalletCount;
};

// Injects the app container's wallets into its list, or wallets of its own if there are none.
class CurrencyProvider final : public engine::Asset, public frame::ISystemsProvider {
 public:
  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;
};

}  // namespace shell
