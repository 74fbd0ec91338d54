/*
 * Binds objects into containers by type and checks what lookups and injection return, first with
 * bare containers and then with container components spawned in a scene. A lookup that finds
 * nothing goes on to the parent container. Purse is the shared test object: its Coins tell which
 * binding was found, or how often Init() has run.
 */
#include "frame/container.h"

#include <memory>

#include "frame/frame_test.h"
#include "frame/scene_containers.h"

namespace frame {

// Lies outside the unnamed namespace; its qualified name appears in the exception message checked
// below.
struct Purse {
  int Coins = 0;
};

namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct Key {};

struct Buyer : IInjectable, IInitializable {
  void Reflect(const Reflector& reflector) override { reflector.Inject(Money); }
  // Relies on Money having been injected before; the coin added counts the calls.
  void Init() override { ++Money->Coins; }
  std::shared_ptr<Purse> Money;
};

struct Keeper final : Buyer {
  void Reflect(const Reflector& reflector) override {
    // Without the base call Money would not be asked for, and Init() would follow a null pointer.
    Buyer::Reflect(reflector);
    reflector.Inject(Keys);
  }
  std::shared_ptr<Key> Keys;
};

class Bank final : public engine::Asset, public IComponent {
 public:
  void Register(IContainer& container) override { container.Bind<Purse>(std::make_shared<Purse>(Purse{7})); }
};

class Containers : public support::FrameTest {
  void RegisterTypes(engine::TypeRegistry& types) override {
    FrameTest::RegisterTypes(types);
    types.Add<Bank>();
  }
};

TEST_F(Containers, TheNewestNearestBindingWinsAndAMissingOneIsNamed) {
  Container top;
  Container container(&top);
  // Starts out non-null to show that a failed lookup clears it.
  std::shared_ptr<Purse> found = std::make_shared<Purse>();
  EXPECT_FALSE(container.SafeGetComponent<Purse>(found));
  EXPECT_EQ(found, nullptr);
  EXPECT_THAT([&] { container.Component<Purse>(); },
              ThrowsMessage<InjectorException>(StrEq("frame.Purse is not at container")));

  top.Bind<Purse>(std::make_shared<Purse>(Purse{1}));
  top.Bind<Purse>(std::make_shared<Purse>(Purse{2}));
  EXPECT_EQ(container.Component<Purse>()->Coins, 2);

  // A null binding counts as found and hides the parent's purse.
  container.Bind<Purse>(nullptr);
  EXPECT_TRUE(container.SafeGetComponent<Purse>(found));
  EXPECT_EQ(found, nullptr);
}

TEST_F(Containers, InitInjectsWhatIsBoundAndThenInitialisesOnce) {
  Container container;
  const auto keeper = std::make_shared<Keeper>();
  // Bound before the purse and the key it needs: injection waits for Init(), so the order of
  // binding does not matter.
  container.Bind<Buyer>(keeper);
  container.Bind<Purse>(std::make_shared<Purse>());
  container.Bind<Key>(std::make_shared<Key>());
  container.RegisterInitializable(keeper);
  container.Init();
  container.Init();
  EXPECT_NE(keeper->Keys, nullptr);
  EXPECT_EQ(container.Component<Purse>()->Coins, 1);

  Keeper asBuyer;
  // Asks as Buyer, so just what Buyer::Reflect names is filled in, although the object is a
  // Keeper.
  container.Inject<Buyer>(asBuyer);
  EXPECT_NE(asBuyer.Money, nullptr);
  EXPECT_EQ(asBuyer.Keys, nullptr);
}

TEST_F(Containers, LookupsGoThroughTheSceneContainerToTheAppContainerWhichOutlivesTheScene) {
  WriteContent("scenes/Empty", "children: []");
  Spawn("components: [AppContainer: {soInstallers: [{type: SOInstaller, components: [{type: Bank}]}]}]")
      .RequireComponent<AppContainer>()
      .Init();
  Spawn("components: [SceneContainer: {}]").RequireComponent<SceneContainer>().Init();
  auto& local = Spawn("components: [MonoContainer: {}]").RequireComponent<MonoContainer>();
  local.Init();
  // Neither the local nor the scene container binds a purse; the 7 comes from the Bank installed
  // in the app container.
  EXPECT_EQ(local.Component<Purse>()->Coins, 7);
  EXPECT_EQ(local.Component<engine::SceneObject>().Get(), &local.Owner());

  engine::Scenes().Load("Empty");
  Step(2);
  EXPECT_FALSE(SceneContainer::Instance());
  EXPECT_EQ(AppContainer::Instance()->Component<Purse>()->Coins, 7);
}

TEST_F(Containers, AnEntryThatCannotRegisterStopsTheInstallation) {
  auto& container = Spawn(R"(
components:
  - MonoContainer: {monoInstallers: [.]}
  - MonoInstaller: {dataAssets: [{type: MappingRange}, {type: Bank}]})")
                        .RequireComponent<MonoContainer>();
  // The MappingRange entry comes before Bank and stops the installation there, so no purse is
  // bound afterwards.
  EXPECT_THROW(container.Init(), std::logic_error);
  EXPECT_THROW(container.Component<Purse>(), InjectorException);
}

}  // namespace
}  // namespace frame
