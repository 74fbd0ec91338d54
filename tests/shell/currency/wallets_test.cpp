/*
 * Drives WalletsFacade through its stored preferences, its sums and its on-screen label. A
 * Restart() between two facades means that whatever the second one reads has come from storage,
 * where c_wallet_0 belongs to the player and c_wallet_1 to the round reward. The last test uses
 * the facade inside the running app container instead of one of its own.
 */
#include "shell/currency/wallets.h"

#include <limits>

#include "engine/storage/preferences.h"
#include "engine/ui/queries.h"
#include "shell/shell_test.h"
#include "shell/ui/screens.h"

namespace shell {
namespace {

using Wallets = support::ShellTest;

TEST_F(Wallets, OnlyThePlayersMoneySurvivesARestart) {
  WalletsFacade before;
  before.Player().SetAmount(30);
  before.AddRoundReward(120);
  before.TransitRewardToPlayer();
  Restart();
  EXPECT_EQ(engine::Preferences().GetInt("c_wallet_0"), 150);
  // Transit leaves the stored 120 alone, so the 0 read below shows that a new facade starts this
  // wallet empty.
  EXPECT_EQ(engine::Preferences().GetInt("c_wallet_1"), 120);
  WalletsFacade after;
  EXPECT_EQ(after.Player().Amount(), 150);
  EXPECT_EQ(after.RoundReward().Amount(), 0);
}

TEST_F(Wallets, MoneyOnItsWayIsStoredAtOnceAndShownAsItArrives) {
  WalletsFacade before;
  before.Player().SetAmount(10);
  before.Player().Expect(15);
  before.Player().Receive(5);
  // The label amount is 10 + 5 arrived, while storage already holds 10 + 15 promised.
  EXPECT_EQ(before.Player().Amount(), 15);
  EXPECT_EQ(engine::Preferences().GetInt("c_wallet_0"), 25);
  Restart();
  WalletsFacade after;
  EXPECT_EQ(after.Player().Amount(), 25);
  after.Player().Receive(5);  // a loaded wallet expects nothing, so an arrival only adds
  EXPECT_EQ(after.Player().Incoming(), 0);
  EXPECT_EQ(engine::Preferences().GetInt("c_wallet_0"), 30);
}

TEST_F(Wallets, SumsStopAtTheLimits) {
  for (const int limit : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    WalletsFacade wallets;
    // For the upper limit this adds 2147483647 to 1073741823, which would overflow without the
    // clamp.
    wallets.Player().SetAmount(limit / 2);
    wallets.OfflineEarnings().SetAmount(limit);
    wallets.ConsumeOfflineEarnings();
    EXPECT_EQ(wallets.Player().Amount(), limit);
    EXPECT_EQ(wallets.OfflineEarnings().Amount(), 0);
  }
}

TEST_F(Wallets, ALabelFollowsItsWalletWhichOutlivesTheWorld) {
  engine::Preferences().SetInt("c_wallet_0", 35);
  RunWithScreens("{template: ui/Screen, text: {}, components: [WalletUI: {Text: .}]}", "template: ui/Screen", "",
                 "{type: CurrencyProvider},");
  Send(ShowScreenTag{});
  EXPECT_THAT(engine::VisibleTexts(), testing::ElementsAre("35"));

  Wallet& wallet = frame::AppContainer::Instance()->Component<WalletsFacade>()->Player();
  wallet.Add(5);
  Step();
  EXPECT_THAT(engine::VisibleTexts(), testing::ElementsAre("40"));
  EXPECT_EQ(Count<CurrencyChangedSignal>(), 0);

  runner->SetActive(false);
  // Storage is written without a frame: 35 + 5 + 5.
  wallet.Add(5);
  EXPECT_EQ(engine::Preferences().GetInt("c_wallet_0"), 45);
}

}  // namespace
}  // namespace shell
