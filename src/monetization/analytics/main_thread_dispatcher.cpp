/*
 * Carries work from other threads to the main thread through one locked queue. Enqueue appends an
 * action; Drain, run by OnUpdate and once more when the application's tasks finish, runs the
 * actions in the order they came. The queue and its scene object live in shared state rather than
 * in the component.
 */
#include "monetization/analytics/main_thread_dispatcher.h"

#include <deque>
#include <mutex>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/scene/scenes.h"

namespace monetization {
namespace {

struct DispatcherState {
  std::recursive_mutex Lock;  // held while the actions run, and they may queue more
  std::deque<std::function<void()>> ExecutionQueue;
  engine::Ref<engine::SceneObject> Host;
  bool Initialized = false;
};

DispatcherState& State() { return engine::Global<DispatcherState>(); }

}  // namespace

void MainThreadDispatcher::Init() {
  DispatcherState& state = State();
  if (state.Initialized) return;
  state.Host = engine::SceneObject::Create("Analytics Events Dispatcher");
  engine::Scenes().KeepAcrossLoads(*state.Host);
  state.Host->AddComponent<MainThreadDispatcher>();
  state.Initialized = true;
}

void MainThreadDispatcher::OnDomainReload() {
  DispatcherState& state = State();
  if (state.Host) state.Host->Destroy();
  state.ExecutionQueue.clear();
  state.Initialized = false;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  Init();
  const std::scoped_lock lock(State().Lock);
  State().ExecutionQueue.push_back(std::move(action));
}

void MainThreadDispatcher::OnCreate() {
  // No frame follows a quit, so this drain goes on past a failure.
  engine::App().TasksFinished.Subscribe(*this, [this] {
    for (bool isDrained = false; !isDrained;) isDrained = engine::Guarded(this, Drain);
  });
}

void MainThreadDispatcher::OnUpdate() { Drain(); }

void MainThreadDispatcher::Drain() {
  DispatcherState& state = State();
  // Other threads wait in Enqueue until the whole drain is over, so a slow action holds them up
  // too.
  const std::scoped_lock lock(state.Lock);
  while (!state.ExecutionQueue.empty()) {
    // The action leaves the queue before it runs, so one that throws is not met again by the next
    // drain.
    const std::function<void()> action = std::move(state.ExecutionQueue.front());
    state.ExecutionQueue.pop_front();
    action();
  }
}

}  // namespace monetization
