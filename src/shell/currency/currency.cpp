/*
 * Shows wallet amounts in labels and gives the game's systems the wallets to read. Each WalletUI
 * becomes a view entity, whose text the system rewrites from the injected wallets when a change
 * signal or an interface update is present. The provider takes the wallets that the installer
 * bound in the app container, if it finds them.
 */
#include "shell/currency/currency.h"

#include <string>

#include "engine/content/check.h"
#include "engine/content/fields.h"

namespace shell {

void WalletUI::Describe(engine::Fields& fields) {
  fields("Wallet", Wallet);
  fields("Text", Text);
}

void WalletUI::Validate(engine::ContentCheck& check) const { check.ExpectSet(Text, *this, "Text"); }

void WalletUI::Init(ecs::World& world, ecs::Entity /*screen*/) { world.NewEntity(WalletUIView{this}); }

void WalletUISystem::Run() {
  if (_signal.IsEmpty() && _uiUpdate.IsEmpty()) return;
  // The signal doesn't say here which wallet changed, so each label reads its own again.
  for (auto [entity, label] : _view)
    label.View->Text->SetText(std::to_string(_wallets->Get(label.View->Wallet).Amount()));
}

void CurrencyInstaller::Describe(engine::Fields& fields) { fields("totalWallets", _totalWallets); }

void CurrencyInstaller::Validate(engine::ContentCheck& check) const {
  check.Expect(_totalWallets >= WalletsFacade::kDefaultWalletCount, *this,
               "`totalWallets` must cover every wallet type");
}

void CurrencyInstaller::Install(frame::IContainer& container) {
  container.Bind<WalletsFacade>(std::make_shared<WalletsFacade>(_totalWallets));
}

std::unique_ptr<ecs::SystemGroup> CurrencyProvider::GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                                               ecs::SystemGroup& mainSystems) {
  auto group = std::make_unique<ecs::SystemGroup>(world, "currency");
  group->Add<WalletUISystem>();

  std::shared_ptr<WalletsFacade> wallets;
  if (const auto app = frame::AppContainer::Instance(); app && app->SafeGetComponent<WalletsFacade>(wallets)) {
    // These wallets were made before this world, so they are tied to it now; the fallback gets it
    // on construction.
    wallets->BindWorld(&world);
  } else {
    wallets = std::make_shared<WalletsFacade>(WalletsFacade::kDefaultWalletCount, &world);
  }
  mainSystems.Inject(wallets);
  endFrame.AddRemoval<CurrencyChangedSignal>();
  return group;
}

}  // namespace shell
