/*
 * Checks the order in which a group of systems runs its steps, the lifetime of signals, and the
 * reach of injected services. Witness systems write each of their calls to a shared Journal, and
 * Pinger creates the signals they count, so the lines of the journal show the order of steps and
 * what each step could see.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ecs/ecs.h"

namespace ecs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Journal {
  std::vector<std::string> Lines;
};
struct PingSignal {};

// The filter and the service attach themselves to the system through `this`. Init already writes
// to the journal, so a Journal must have been injected by then.
class Witness final : public RunSystem {
 public:
  explicit Witness(std::string name) : _name(std::move(name)) {}

  void Init() override { _journal->Lines.push_back("init " + _name); }
  void Run() override { _journal->Lines.push_back(_name + " sees " + std::to_string(_pings.Count())); }
  void Destroy() override { _journal->Lines.push_back("destroy " + _name); }

 private:
  std::string _name;
  Filter<PingSignal> _pings{this};
  Service<Journal> _journal{this};
};

class Pinger final : public RunSystem {
 public:
  void Run() override { GetWorld().NewEntity(PingSignal{}); }
};

TEST(SystemGroup, RunsNestedStepsInPlaceAndASignalLivesUntilItsRemovalStep) {
  World world;
  auto inner = std::make_unique<SystemGroup>(world, "Inner");
  // The removal stands last in the inner group: b still sees the signal made just before it, while
  // c, which runs after the whole group, sees none.
  inner->Add<Pinger>().Add<Witness>("b").AddRemoval<PingSignal>();
  SystemGroup list(world, "List");
  const auto journal = std::make_shared<Journal>();
  list.Add<Witness>("a").Add(std::move(inner)).Add<Witness>("c").Inject(journal);

  list.Init();
  list.Run();
  list.Destroy();
  // A second Destroy must add no lines to the journal.
  list.Destroy();

  EXPECT_THAT(journal->Lines, ElementsAre("init a", "init b", "init c", "a sees 0", "b sees 1", "c sees 0", "destroy c",
                                          "destroy b", "destroy a"));
  // The signal was the sole component of its entity, so removing it ended the entity too.
  EXPECT_EQ(world.EntityCount(), 0);
  EXPECT_THAT(list.StepNames(), ElementsAre("Witness", "Inner", "Witness"));
  EXPECT_THAT(list.NestedGroups().at(0)->StepNames(), ElementsAre("Pinger", "Witness", "-PingSignal"));
  // Once the group has been initialised, its list of steps is closed.
  EXPECT_THROW(list.Add<Pinger>(), std::logic_error);
}

TEST(SystemGroup, AnInjectionStaysInsideItsGroupAndAMissingOneIsNamed) {
  World world;
  // Lent to the inner group, not shared with it. Declared ahead of both groups, it is destroyed
  // after them.
  Journal journal;
  auto inner = std::make_unique<SystemGroup>(world, "Inner");
  inner->Add<Witness>("inside").InjectBorrowed(journal);
  SystemGroup list(world, "List");
  list.Add(std::move(inner)).Add<Witness>("outside");

  // Steps are initialised in order, so the inner Witness writes its line before the outer one
  // fails for want of a Journal.
  EXPECT_THAT([&] { list.Init(); }, ThrowsMessage<std::logic_error>(HasSubstr("Journal")));
  EXPECT_THAT(journal.Lines, ElementsAre("init inside"));
}

}  // namespace
}  // namespace ecs
