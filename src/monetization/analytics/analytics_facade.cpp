/*
 * Builds the chain of event submitters on the main thread and hands each event to a worker task.
 * Init settles the codes first, then collects factories from assets and from instantiated
 * templates, sorts them and wraps one link after another around the log. The outermost link is
 * kept in a global state, and tasks point to it without owning it. That is why a reload has to
 * wait for the workers before it clears the state.
 */
#include "monetization/analytics/analytics_facade.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/content/library.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/core/tasks.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "monetization/analytics/main_thread_dispatcher.h"

namespace monetization {
namespace {

using Factories = std::vector<IEventSubmitterDecoratorFactory*>;

// Written on the main thread before the first event, and only read after that.
struct AnalyticsState {
  // Owns the whole chain, since each link owns the next one inward. Being set also marks Init as
  // done.
  std::unique_ptr<IEventSubmitter> EventSubmitter;
  std::optional<EventCodes> DefaultEventCodes;
  engine::Ref<engine::SceneObject> Host;
};

AnalyticsState& State() { return engine::Global<AnalyticsState>(); }

Factories LoadSoEventSubmitterDecoratorFactories() {
  const auto assets = engine::Content().LoadResources<ASOEventSubmitterDecoratorFactory>(AnalyticsResourcesSubpath);
  return {assets.begin(), assets.end()};
}

std::unique_ptr<IEventSubmitter> CreateEventSubmitter(Factories factories) {
  // The log is the innermost submitter, so events still have somewhere to go when there are no
  // factories.
  std::unique_ptr<IEventSubmitter> head = std::make_unique<DebugLogEventSubmitter>();
  if (factories.empty()) return head;

  // Factories of equal order keep their load order, assets before components. Orders 5, 0, 5
  // become 0, 5, 5, and the second 5 ends up as the head.
  std::stable_sort(factories.begin(), factories.end(),
                   [](const auto* a, const auto* b) { return a->InitialisationOrder() < b->InitialisationOrder(); });
  std::string names;
  for (IEventSubmitterDecoratorFactory* factory : factories) {
    std::unique_ptr<EventSubmitterDecorator> link = factory->CreateSubmitter();
    link->SetEventSubmitter(std::move(head));
    head = std::move(link);
    names += "\n[" + engine::FullTypeName(typeid(*factory)) + "]";
  }
  engine::LogInfo("<color=teal>UAnalytics Found Event Sumbitters:</color> {}", names);
  return head;
}

}  // namespace

void AnalyticsFacade::Init() {
  AnalyticsState& state = State();
  if (state.EventSubmitter) return;
  // Done before the chain exists, so that the codes are already there when workers read them and
  // no worker triggers the write.
  if (!state.DefaultEventCodes) ConfigureEventCodes();

  Factories factories = LoadSoEventSubmitterDecoratorFactories();
  state.Host = engine::SceneObject::Create("[Analytics]");
  engine::Scenes().KeepAcrossLoads(*state.Host);
  for (const auto* original : engine::Content().LoadResources<engine::Template>(AnalyticsResourcesSubpath)) {
    const engine::SceneObject& instance = engine::Instantiate(*original, state.Host.Get());
    // A template without this component is still instantiated under the host, but adds no link.
    if (auto* factory = instance.GetComponent<AMBEventSubmitterDecoratorFactory>()) factories.push_back(factory);
  }
  state.EventSubmitter = CreateEventSubmitter(std::move(factories));
  MainThreadDispatcher::Init();
}

void AnalyticsFacade::OnDomainReload() {
  // Running tasks hold a raw pointer to the head, which the reset below frees.
  engine::Tasks().WaitUntilIdle();
  if (State().Host) State().Host->Destroy();
  State() = {};
}

const EventCodes& AnalyticsFacade::DefaultEventCodes() {
  if (!State().DefaultEventCodes) ConfigureEventCodes();
  return *State().DefaultEventCodes;
}

const IEventSubmitter& AnalyticsFacade::EventSubmitter() {
  Init();
  return *State().EventSubmitter;
}

// The head is fetched here rather than in the task, because building the chain creates scene objects.
void AnalyticsFacade::SubmitEvent(std::string eventCode, std::optional<EventArgs> args) {
  engine::Tasks().Run([head = &EventSubmitter(), eventCode = std::move(eventCode), args = std::move(args)] {
    head->SubmitEvent(eventCode, args);
  });
}

void AnalyticsFacade::SubmitEvent(std::string eventCode) {
  // Kept apart from the overload with arguments because the log shows an event with absent
  // arguments differently from one sent by code alone.
  engine::Tasks().Run([head = &EventSubmitter(), eventCode = std::move(eventCode)] { head->SubmitEvent(eventCode); });
}

void AnalyticsFacade::ConfigureEventCodes() {
  const auto assets = engine::Content().LoadResources<EventCodesSO>(AnalyticsResourcesSubpath);
  // Only the first asset found counts. Its table is copied, so the state does not depend on the
  // asset afterwards.
  State().DefaultEventCodes = assets.empty() ? EventCodes{} : assets.front()->EventCodes();
}

}  // namespace monetization
