// The way back from the analytics workers to the main thread: a queue of actions that is drained once a frame.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace monetization {

class MainThreadDispatcher final : public engine::Component {
 public:
  // Creates the dispatcher's scene object, once. Main thread only.
  static void Init();
  // Forgets what is queued and removes the dispatcher. No worker may be running.
  static void OnDomainReload();

  // From any thread, once Init has run. What a running action queues runs in the same drain.
  static void Enqueue(std::function<void()> action);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  // An action that throws ends the drain; the rest stay queued.
  static void Drain();
};

}  // namespace monetization
